#pragma once
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "LevelComplete": holds the completed screen until it asks for the next level.
class ActionLevelComplete : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionLevelComplete)
public:
    Engine::Routine Action() override;
    void Reset() override {}
};

}  // namespace Corvane::LevelLoop
