/*
 * Turns the JSON files of assets/Levels into LevelRecord values. A file counts as a record only if
 * it has a generator member, and both the listing and the reader go through that one test, so they
 * agree on what a record is. The reader then checks the JSON type of what it takes and throws a
 * ContentError at the first misfit, so a caller gets a whole record or none.
 */
#include "tools/levelgen/LevelRecord.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentName.h"
#include <algorithm>
#include <filesystem>

namespace LevelGen {

namespace {
std::string FileOf(const std::string& name) { return "assets/Levels/" + name + ".json"; }

// The reference points into the given JSON, so it holds only as long as that does. A missing key
// and a wrong type end in the same error.
const nlohmann::json& Member(const nlohmann::json& file, const std::string& fileName, const char* key,
                             nlohmann::json::value_t type) {
    auto it = file.find(key);
    if (it == file.end() || it->type() != type)
        throw Engine::ContentError(fileName, "", key, std::string("expected ") + (type == nlohmann::json::value_t::object
                                                                                       ? "an object"
                                                                                       : type == nlohmann::json::value_t::array
                                                                                             ? "a list"
                                                                                             : "a string"));
    return *it;
}
}  // namespace

bool IsLevelRecord(const std::string& name) {
    if (!Engine::IsSceneName(name) || !Engine::Content::ContentFileExists(FileOf(name))) return false;
    const nlohmann::json& file = Engine::Content::ReadContentFile(FileOf(name));
    // Only the key's presence counts here: a file with "generator": 5 is listed as a record, and
    // ReadLevelRecord then rejects it.
    return file.is_object() && file.contains("generator");
}

std::vector<std::string> LevelRecordNames() {
    std::vector<std::string> names;
    const std::filesystem::path folder = Engine::Content::ContentPath("assets/Levels");
    // Iterating a missing folder would throw; this gives an empty list instead.
    if (!std::filesystem::is_directory(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json" && IsLevelRecord(entry.path().stem().string()))
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the order of levels the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

LevelRecord ReadLevelRecord(const std::string& name) {
    const std::string file = FileOf(name);
    if (!IsLevelRecord(name)) throw Engine::ContentError(file, "", "generator", "no level record " + name);
    const nlohmann::json& j = Engine::Content::ReadContentFile(file);
    using Type = nlohmann::json::value_t;
    LevelRecord record;
    record.name = name;
    const auto seed = j.find("seed");
    // Accepts 7, but not -7, 7.0 or "7", nor a missing seed.
    if (seed == j.end() || !seed->is_number_unsigned()) throw Engine::ContentError(file, "", "seed", "expected a whole number");
    record.seed = seed->get<uint64_t>();
    record.baseTemplate = Member(j, file, "base", Type::string).get<std::string>();
    record.generator = Member(j, file, "generator", Type::object);
    record.renderSettings = Member(j, file, "renderSettings", Type::object);
    // May be left out, which gives an empty list; present with another type, it still throws.
    record.objects = j.contains("objects") ? Member(j, file, "objects", Type::array) : nlohmann::json::array();
    record.baseOverrides = j.contains("baseOverrides") ? Member(j, file, "baseOverrides", Type::array) : nlohmann::json::array();
    // Without pathEnd both its fields stay empty; with it, objects and connection are both
    // required.
    if (j.contains("pathEnd")) {
        const nlohmann::json& end = Member(j, file, "pathEnd", Type::object);
        const nlohmann::json& objects = Member(end, file, "objects", Type::array);
        for (const nlohmann::json& o : objects) {
            if (!o.is_string()) throw Engine::ContentError(file, "", "pathEnd.objects", "expected object paths below the base");
            record.pathEnd.objects.push_back(o.get<std::string>());
        }
        record.pathEnd.connection = Member(end, file, "connection", Type::string).get<std::string>();
    }
    return record;
}

}  // namespace LevelGen
