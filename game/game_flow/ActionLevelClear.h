#pragma once
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "LevelClear": unloads the level scene of the last level (none after boot).
class ActionLevelClear : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionLevelClear)
public:
    Engine::Routine Action() override;
    void Reset() override {}
};

}  // namespace Corvane::LevelLoop
