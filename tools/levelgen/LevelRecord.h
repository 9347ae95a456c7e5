#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace LevelGen {

// Objects of the base template that belong at the path's end (the ending and its path), and the
// connection whose point on the level's path must follow the path's last control point.
struct PathEnd {
    std::vector<std::string> objects;
    std::string connection;
};

// One level's generator record, assets/Levels/<Name>.json.
struct LevelRecord {
    std::string name;
    uint64_t seed = 1;
    std::string baseTemplate;
    nlohmann::json baseOverrides;   // the base copy's overrides (the road's palette), as they stand
    nlohmann::json generator;       // RunnerGenerator fields
    nlohmann::json renderSettings;  // the scene's fog and sky, copied as they stand
    nlohmann::json objects;         // further scene entries, copied as they stand (tutorials)
    PathEnd pathEnd;
};

// A record is a file of assets/Levels/ with a "generator" member; the others there are materials.
bool IsLevelRecord(const std::string& name);
// Every level record of the content folder, by name.
std::vector<std::string> LevelRecordNames();
// A ContentError naming the file and member when the record is malformed.
LevelRecord ReadLevelRecord(const std::string& name);

}  // namespace LevelGen
