/*
 * Raises the camera's noise amplitude when a shake is asked for, counts the time down in Update
 * and sets the amplitude to 0 at the end. There is one timer, so a new shake replaces the one
 * under way.
 */
#include "game/feedbacks/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(CameraShake);

void CameraShake::Awake() {
    Instance = this;
    m_VirtualCamera = GetComponent<Engine::VirtualCamera>();
}

void CameraShake::ShakeCamera(float intensity, float time) {
    if (Engine::VirtualCamera* camera = m_VirtualCamera.Get()) camera->SetNoiseAmplitude(intensity);
    m_ShakeTimer = time;
    m_StartingIntensity = intensity;
    m_ShakeTimerTotal = time;
}

void CameraShake::Update() {
    // An idle component leaves the camera's noise alone.
    if (m_ShakeTimer <= 0) return;
    m_ShakeTimer -= Engine::Time::deltaTime();
    // The fade from the starting intensity is reached only here, at its end.
    if (m_ShakeTimer > 0) return;
    if (Engine::VirtualCamera* camera = m_VirtualCamera.Get()) camera->SetNoiseAmplitude(0);
}

}  // namespace Corvane::Feedbacks
