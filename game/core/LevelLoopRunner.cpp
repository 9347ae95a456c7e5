/*
 * Walks the level states as a coroutine, with the host holding the current position between steps.
 */
#include "game/core/LevelLoopRunner.h"
#include "game/core/EventManager.h"
#include "game/core/Logger.h"
#include "game/core/State.h"

namespace Corvane::Core::LevelLoop {

Engine::Routine LevelLoopRunner::Run(LevelLoopHost& host) {
    while (host.IsLoopReady()) {
        State* state = host.CurrentLevelState();
        if (!state) co_return;
        if (state->m_StartDelay > 0) co_await Engine::Wait::Seconds(state->m_StartDelay);
        Raise(*state, "Start", host);
        co_await state->DoAction();
        if (state->m_EndDelay > 0) co_await Engine::Wait::Seconds(state->m_EndDelay);
        Raise(*state, "End", host);
        // Read only now: the action may have rewritten the link.
        State* next = state->m_NextState.Get();
        if (!next) Logger::LogWarning(state->name(), "No Next State, the level loop stops");
        // A null successor is stored too, so the host no longer points at the finished state and
        // the loop ends on its next turn.
        host.SetCurrentLevelState(next);
    }
}

void LevelLoopRunner::Raise(const State& state, const char* suffix, const LevelLoopHost& host) {
    const Managers::EventPayload params{{"levelindex", host.LevelIndex()}};
    // A state named "Play" raises "PlayStart" and "PlayEnd", so renaming a state asset also
    // renames the events its listeners must subscribe to.
    Managers::EventManager::TriggerEvent(state.name() + suffix, params);
}

}  // namespace Corvane::Core::LevelLoop
