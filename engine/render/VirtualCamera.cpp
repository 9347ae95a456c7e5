/*
 * Places a virtual camera from its follow and look-at targets and adds a smooth shake. Live
 * cameras share one list, and a global counter numbers each enabling, so the latest has the
 * highest number. UpdateState moves the object itself, but the shake goes only into the returned
 * state and so does not build up in the transform.
 */
#include "engine/render/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"
#include <cmath>
#include <numbers>

namespace Engine {

VR_REGISTER_COMPONENT(VirtualCamera);

namespace {
LiveList<VirtualCamera>& Cameras() {
    static LiveList<VirtualCamera> list;
    return list;
}
uint64_t g_Activations = 0;

// Three sines of unrelated frequencies: smooth, never quite repeating, within -1..1.
float Wobble(double phase, double seed) {
    constexpr double kTau = 2 * std::numbers::pi;
    // The weights add up to 1, which bounds the result. The seed shifts each sine differently, so
    // x and y move apart although they share a phase.
    const double v = 0.5 * std::sin(kTau * (phase + seed)) + 0.3 * std::sin(kTau * (2.31 * phase + 0.37 * seed)) +
                     0.2 * std::sin(kTau * (4.17 * phase + 0.71 * seed));
    return static_cast<float>(v);
}
}  // namespace

void VirtualCamera::Reflect(Reflector& r) {
    r.Field("priority", m_Priority);
    r.Field("follow", m_Follow);
    r.Field("lookAt", m_LookAt);
    r.Field("followOffset", m_FollowOffset);
    r.Field("followSpace", m_FollowSpace);
    r.Field("fieldOfView", m_FieldOfView);
    r.Field("noiseAmplitude", m_NoiseAmplitude);
    r.Field("noiseFrequency", m_NoiseFrequency);
}

void VirtualCamera::OnEnable() {
    m_Activation = ++g_Activations;
    Cameras().Add(this, m_LiveIndex);
}

void VirtualCamera::OnDisable() { Cameras().Remove(m_LiveIndex); }

const std::vector<VirtualCamera*>& VirtualCamera::Live() { return Cameras().items(); }

Vec3 VirtualCamera::Noise() const {
    if (m_NoiseAmplitude == 0) return {0, 0, 0};
    return {Wobble(m_NoisePhase, 0.13) * m_NoiseAmplitude, Wobble(m_NoisePhase, 0.61) * m_NoiseAmplitude, 0};
}

CameraState VirtualCamera::UpdateState(float deltaTime) {
    Transform* self = transform();
    // Following comes before aiming, so the aim is taken from the new position. Without a target
    // the object keeps its own placement.
    if (Transform* target = m_Follow.Get()) {
        const Vec3 offset = m_FollowSpace == FollowSpace::Target ? target->rotation() * m_FollowOffset : m_FollowOffset;
        self->SetPosition(target->position() + offset);
    }
    if (Transform* target = m_LookAt.Get()) self->LookAt(target->position());
    // Adding up the phase step by step keeps the shake from jumping when the frequency changes.
    m_NoisePhase += static_cast<double>(deltaTime) * m_NoiseFrequency;
    const Quat rotation = self->rotation();
    m_State = {self->position() + rotation * Noise(), rotation, m_FieldOfView};
    return m_State;
}

}  // namespace Engine
