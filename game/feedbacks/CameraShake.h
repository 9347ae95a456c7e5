#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace Corvane::Feedbacks {

// A timed shake of the virtual camera on its own object, reachable through its static instance: the
// camera shakes at the full intensity for the whole time and stills at once when it is up.
class CameraShake : public Engine::Component {
    VR_COMPONENT(CameraShake)
public:
    static inline Engine::Ref<CameraShake> Instance;

    void Awake() override;
    void Update() override;

    void ShakeCamera(float intensity, float time);

    float m_ShakeTimer = 0;
    float m_StartingIntensity = 0;
    float m_ShakeTimerTotal = 0;

private:
    Engine::Ref<Engine::VirtualCamera> m_VirtualCamera;
};

}  // namespace Corvane::Feedbacks
