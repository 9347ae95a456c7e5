#pragma once
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "WaitTapToPlay": waits for the tap-to-play button. Shown before every level, or only before
// the first one, after which "LevelSetup" leads straight to "WaitPlayerAct" for the rest of the run.
class ActionWaitTapToPlay : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionWaitTapToPlay)
public:
    void Reflect(Engine::Reflector& r) override;
    Engine::Routine Action() override;
    // Clears the tap and links "LevelSetup" to "WaitTapToPlay" again.
    void Reset() override;

    bool m_IsActiveEveryLoop = false;
    // Set by the tap-to-play button.
    bool m_IsTapToPlayPassed = false;
};

}  // namespace Corvane::LevelLoop
