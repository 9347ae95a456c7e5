#pragma once
#include "engine/core/Ref.h"
#include "game/core/State.h"
#include "game/core/StateAction.h"

namespace Corvane::LevelLoop {

// State "Finish": once the level is no longer finishing, links "Finish" to the complete state after a
// completed level and to the fail state after anything else, and records the level just played.
class ActionLevelFinish : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionLevelFinish)
public:
    void Reflect(Engine::Reflector& r) override;
    Engine::Routine Action() override;
    // Unlinks "Finish".
    void Reset() override;

    Engine::Ref<Core::LevelLoop::State> m_CompleteState;
    Engine::Ref<Core::LevelLoop::State> m_FailState;
};

}  // namespace Corvane::LevelLoop
