#pragma once
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "LevelFail": reports the failure and holds the failed screen until it asks for a restart; the
// index stays, so the same level loads again.
class ActionLevelFail : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionLevelFail)
public:
    Engine::Routine Action() override;
    void Reset() override {}
};

}  // namespace Corvane::LevelLoop
