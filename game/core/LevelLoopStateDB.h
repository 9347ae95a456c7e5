#pragma once
#include "game/core/Database.h"
#include "game/core/State.h"

namespace Corvane::LevelLoop {

// The level-loop states; the loop begins at the first item.
class LevelLoopStateDB : public Core::Data::Database<LevelLoopStateDB, Core::LevelLoop::State> {
    VR_ASSET(LevelLoopStateDB)
};

}  // namespace Corvane::LevelLoop
