#pragma once
#include "tools/levelgen/LevelRecord.h"
#include <string>

namespace LevelGen {

// The level scene's file text for a record; the same record and seed give the same bytes.
// Needs a running engine (headless) on the record's content folder.
std::string GenerateLevel(const LevelRecord& record, uint64_t seed);

}  // namespace LevelGen
