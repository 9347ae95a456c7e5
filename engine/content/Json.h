#pragma once
#include "engine/content/ContentFiles.h"
#include "engine/content/JsonReader.h"
#include "engine/content/JsonWriter.h"
#include <string>

// The engine's JSON form of reflected records, for the save file, remote records and tools.
namespace Engine::Content {

template <Reflectable T>
nlohmann::ordered_json ToJson(T& record) {
    JsonWriter writer;
    record.Reflect(writer);
    return std::move(writer.result());
}

// Strict by default: a wrong-typed member is a ContentError. With options.lenient it keeps its
// value with a warning and the rest loads.
template <Reflectable T>
void FromJson(const nlohmann::json& source, T& record, const ReadOptions& options = {}) {
    JsonReader reader(source, options);
    if (reader.CheckObject()) record.Reflect(reader);
}

// Compact, members in declaration order.
template <Reflectable T>
std::string ToJsonString(T& record) {
    return ToJson(record).dump();
}

// Malformed text is a ContentError naming options.file and the position, in either mode.
template <Reflectable T>
void FromJsonString(const std::string& text, T& record, const ReadOptions& options = {}) {
    FromJson(ParseJson(text, options.file), record, options);
}

}  // namespace Engine::Content
