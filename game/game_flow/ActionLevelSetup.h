#pragma once
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "LevelSetup": loads the current level scene beside the boot and interface scenes, reporting
// the load's progress, and makes it the active scene.
class ActionLevelSetup : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionLevelSetup)
public:
    Engine::Routine Action() override;
    void Reset() override {}
};

}  // namespace Corvane::LevelLoop
