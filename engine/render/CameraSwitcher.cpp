/*
 * Start launches a routine that waits out the delay, then raises or lowers the camera's priority
 * if the reference still resolves; the switched flag is set either way.
 */
#include "engine/render/CameraSwitcher.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(CameraSwitcher);

void CameraSwitcher::Reflect(Reflector& r) {
    r.Field("camera", m_Camera);
    r.Field("delay", m_Delay);
    r.Field("priority", m_Priority);
}

void CameraSwitcher::Start() { StartRoutine(SwitchLater()); }

Routine CameraSwitcher::SwitchLater() {
    co_await Wait::Seconds(m_Delay);
    if (VirtualCamera* camera = m_Camera.Get()) camera->SetPriority(m_Priority);
    m_Switched = true;
}

}  // namespace Engine
