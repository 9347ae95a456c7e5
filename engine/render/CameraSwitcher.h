#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

// Gives a virtual camera a new priority once `delay` seconds of game time have passed after Start;
// several switchers make a timed camera sequence.
class CameraSwitcher final : public Component {
    VR_COMPONENT(CameraSwitcher)
public:
    void Reflect(Reflector& r) override;
    void Start() override;

    void SetCamera(VirtualCamera* camera) { m_Camera = camera; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    void SetPriority(int priority) { m_Priority = priority; }
    bool switched() const { return m_Switched; }

private:
    Routine SwitchLater();

    Ref<VirtualCamera> m_Camera;
    float m_Delay = 1;
    int m_Priority = 100;
    bool m_Switched = false;
};

}  // namespace Engine
