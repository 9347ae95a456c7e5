/*
 * Turns a scene name into live objects and hands that ability to SceneManager. A name becomes a
 * checked path, the path a JSON document, and a TreeBuilder makes the objects in a fixed order:
 * all entries, then references, then waking. A failure before waking discards what was built and
 * passes the error on.
 */
#include "engine/content/SceneBuilder.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentName.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace Engine::Content {

namespace {
std::string FileOf(const std::string& name) {
    if (!IsSceneName(name)) throw ContentError("scenes/", "", "", "\"" + name + "\" is not a scene name (no folders, no \"..\")");
    return "scenes/" + name + ".json";
}

const nlohmann::json& SceneDocument(const std::string& file) {
    const nlohmann::json& doc = ReadContentFile(file);
    if (!doc.is_object()) throw ContentError(file, "", "", "expected an object {\"objects\": [...]}");
    auto objects = doc.find("objects");
    if (objects != doc.end() && !objects->is_array()) throw ContentError(file, "", "objects", "expected a list");
    return doc;
}

// The variable exists only for its initializer, which registers the callbacks during static
// initialization without anyone calling into this code.
[[maybe_unused]] const bool g_Registered = [] {
    SceneManager::SetSceneBuilder({
        .runStarted = [](const RuntimeOptions& options) {
            if (!options.contentDir.empty()) SetContentDir(options.contentDir);
        },
        .runEnded = ReleaseCaches,
        .parse = ParseSceneFile,
        .build = BuildScene,
    });
    return true;
}();
}  // namespace

bool SceneExists(const std::string& name) { return IsSceneName(name) && ContentFileExists(FileOf(name)); }

void ParseSceneFile(const std::string& name) { SceneDocument(FileOf(name)); }

void BuildScene(Scene& scene, const std::string& name) {
    const std::string file = FileOf(name);
    const nlohmann::json& doc = SceneDocument(file);
    // Modules read their sections before the first object exists, so an error here leaves no
    // objects to discard.
    for (const auto& module : Runtime::Get().modules()) module->ReadSceneSettings(scene, doc, file);
    TreeBuilder builder(file, &scene);
    try {
        if (auto objects = doc.find("objects"); objects != doc.end())
            for (const auto& entry : *objects) builder.BuildEntry(entry, nullptr, "GameObject");
        builder.ResolveReferences();
    } catch (...) {
        builder.Discard();
        throw;
    }
    // Waking stays outside the try: Discard covers only trees that have not begun to wake.
    builder.Wake();
}

}  // namespace Engine::Content
