/*
 * Turns a record's reflected fields into JSON text and back by running the caller's callback
 * against a writer or a strict reader.
 */
#include "engine/content/JsonText.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/JsonReader.h"
#include "engine/content/JsonWriter.h"

namespace Engine::Content {

std::string ReflectedToJsonText(const std::function<void(Reflector&)>& reflect) {
    JsonWriter writer;
    reflect(writer);
    return writer.result().dump();
}

void ReflectedFromJsonText(const std::string& text, const std::function<void(Reflector&)>& reflect) {
    // A named local, since the reader holds a reference to its options too.
    const ReadOptions options;
    const nlohmann::json document = ParseJson(text, options.file);  // the reader keeps a reference
    JsonReader reader(document, options);
    if (reader.CheckObject()) reflect(reader);
}

}  // namespace Engine::Content
