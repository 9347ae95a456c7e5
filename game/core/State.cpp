/*
 * Runs the state's configured action as a nested routine; the delays and the next-state link are
 * only stored here, for whoever drives the loop.
 */
#include "game/core/State.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Logger.h"

namespace Corvane::Core::LevelLoop {

VR_REGISTER_ASSET(State);

void State::Reflect(Engine::Reflector& r) {
    r.Field("m_Action", m_Action);
    r.Field("m_NextState", m_NextState);
    r.Field("m_StartDelay", m_StartDelay);
    r.Field("m_EndDelay", m_EndDelay);
}

Engine::Routine State::DoAction() {
    if (!m_Action) {
        Logger::LogError(name(), "Action Can Not Be Null");
        // The wait gives a state without an action a frame of its own.
        co_await Engine::Wait::NextFrame();
        co_return;
    }
    co_await m_Action->Action();
}

void State::Reset() {
    if (m_Action) m_Action->Reset();
}

}  // namespace Corvane::Core::LevelLoop
