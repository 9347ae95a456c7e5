/*
 * Shakes a camera by raising its noise amplitude and setting it to zero when a countdown ends. A
 * play goes from OnPlay through PlayParticles to ShakeCamera, which sets m_Shaken and
 * m_CurrentTimer. Update then counts down, and StopParticles can end the shake early.
 */
#include "game/feedbacks/CorvaneFeedbackVCameraShaker.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraBrain.h"

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(CorvaneFeedbackVCameraShaker);

namespace {
Engine::VirtualCamera* ShownCamera() {
    const auto& brains = Engine::CameraBrain::Live();
    return brains.empty() ? nullptr : brains.front()->liveCamera();
}
}  // namespace

void CorvaneFeedbackVCameraShaker::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("m_Vcam", m_Vcam);
    r.Field("m_NoiseSettings", m_NoiseSettings);
    r.Field("m_Intensity", m_Intensity);
    r.Field("m_Timer", m_Timer);
}

void CorvaneFeedbackVCameraShaker::Initialization(Engine::GameObject* owner) {
    FeedbackBase::Initialization(owner);
    // The engine's virtual cameras always carry their noise stage; a profile only tunes it.
    if (Engine::VirtualCamera* camera = m_Vcam.Get(); camera && m_NoiseSettings > 0) {
        camera->SetNoiseFrequency(m_NoiseSettings);
        // Keeps the tuned camera still until a play raises the amplitude.
        camera->SetNoiseAmplitude(0);
    }
    Engine::Log::Info("initializiton camera!!!");
}

void CorvaneFeedbackVCameraShaker::OnPlay(Engine::Vec3 position, float) {
    if (active) PlayParticles(position);
}

void CorvaneFeedbackVCameraShaker::OnStop() {
    if (active) StopParticles();
}

void CorvaneFeedbackVCameraShaker::PlayParticles(Engine::Vec3) { ShakeCamera(m_Intensity, m_Timer); }

void CorvaneFeedbackVCameraShaker::StopParticles() {
    // With no shake running the amplitude is left alone, as something else may have set it.
    if (Engine::VirtualCamera* camera = m_Shaken.Get(); camera && m_CurrentTimer > 0) camera->SetNoiseAmplitude(0);
    m_CurrentTimer = 0;
}

void CorvaneFeedbackVCameraShaker::ShakeCamera(float intensity, float timer) {
    // Remembered because the shown camera can change during a shake, and the zero must go to the
    // one that was raised.
    m_Shaken = m_Vcam ? m_Vcam.Get() : ShownCamera();
    if (Engine::VirtualCamera* camera = m_Shaken.Get()) camera->SetNoiseAmplitude(intensity);
    m_CurrentTimer = timer;
}

void CorvaneFeedbackVCameraShaker::Update() {
    if (m_CurrentTimer <= 0) return;
    // A timer of 0.03 with frames of 0.016 goes to 0.014 and then to -0.002, and that second frame
    // stills the camera. After it the check above returns early, so the amplitude is zeroed once
    // and not every frame.
    m_CurrentTimer -= deltaTime();
    if (Engine::VirtualCamera* camera = m_Shaken.Get(); camera && m_CurrentTimer <= 0) camera->SetNoiseAmplitude(0);
}

}  // namespace Corvane::Feedbacks
