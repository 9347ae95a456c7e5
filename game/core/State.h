#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/StateAction.h"

namespace Corvane::Core::LevelLoop {

// A level-loop state; its asset name is how code finds it and how its events are spelled.
class State : public Engine::Asset {
    VR_ASSET(State)
public:
    void Reflect(Engine::Reflector& r) override;

    // Runs the action to its end; without an action, logs the fault and ends after one frame.
    Engine::Routine DoAction();
    void Reset();

    Engine::Ref<StateAction> m_Action;
    // Some actions rewrite this link while the game runs; the rewrite lives only in memory.
    Engine::Ref<State> m_NextState;
    float m_StartDelay = 0;
    float m_EndDelay = 0;
};

}  // namespace Corvane::Core::LevelLoop
