#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace LevelGen {

// Something placed on the path after the last group: the finish line, the ending ground.
struct TrailingPiece {
    std::string templateName;
    float gap = 0;  // path distance from the piece before (the last group first)
};

// One level's generator record, assets/Levels/<Name>.json.
struct LevelRecord {
    std::string name;
    uint64_t seed = 1;
    std::string baseTemplate;
    nlohmann::json generator;       // RunnerGenerator fields
    nlohmann::json renderSettings;  // the scene's fog and sky, copied as they stand
    nlohmann::json objects;         // further scene entries, copied as they stand (tutorials)
    std::vector<TrailingPiece> trailing;
};

// A record is a file of assets/Levels/ with a "generator" member; the others there are materials.
bool IsLevelRecord(const std::string& name);
// Every level record of the content folder, by name.
std::vector<std::string> LevelRecordNames();
// A ContentError naming the file and member when the record is malformed.
LevelRecord ReadLevelRecord(const std::string& name);

}  // namespace LevelGen
