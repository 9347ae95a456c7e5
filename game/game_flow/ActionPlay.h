#pragma once
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "Play": a fresh in-game coin count, the level's start reported, and play until something
// ends it.
class ActionPlay : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionPlay)
public:
    Engine::Routine Action() override;
    void Reset() override {}
};

}  // namespace Corvane::LevelLoop
