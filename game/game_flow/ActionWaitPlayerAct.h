#pragma once
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "WaitPlayerAct": when active, waits for the wait-for-player screen's button and consumes it;
// otherwise passes at once.
class ActionWaitPlayerAct : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionWaitPlayerAct)
public:
    void Reflect(Engine::Reflector& r) override;
    Engine::Routine Action() override;
    void Reset() override {}

    bool m_IsActive = false;
};

}  // namespace Corvane::LevelLoop
