/*
 * Covers the interface particle burst feedback and two ways of shaking a virtual camera: a
 * feedback played by a sequence and the CameraShake component called directly. Bursts are judged
 * by which emitters are playing, and shakes by the camera's noise amplitude just before and just
 * after the time they should end. Shakes hold full strength and then drop to zero without fading.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/feedbacks/CameraShake.h"
#include "game/feedbacks/CorvaneFeedbackParticleImages.h"
#include "game/feedbacks/CorvaneFeedbackVCameraShaker.h"
#include "tests/game/feedbacks/FeedbackRig.h"
#include <gtest/gtest.h>
#include <vector>

using Corvane::Feedbacks::CameraShake;
using Corvane::Feedbacks::CorvaneFeedbackParticleImages;
using Corvane::Feedbacks::CorvaneFeedbackVCameraShaker;
using Engine::UiParticleEmitter;

namespace FeedbacksTest {
namespace {

UiParticleEmitter* Burst(const char* name) { return Engine::GameObject::Create(name)->AddComponent<UiParticleEmitter>(); }

TEST(ParticleImagesFeedback, ARandomListPlaysOneBurstPerPlayElseTheBoundOne) {
    ::Test::Harness h(Fixture(), 3);
    Rig<CorvaneFeedbackParticleImages> rig;
    UiParticleEmitter* bound = Burst("Bound");
    std::vector<UiParticleEmitter*> bursts{Burst("A"), Burst("B"), Burst("C")};
    rig.feedback->BoundParticleSystem = bound;
    rig.feedback->RandomParticleSystems = {bursts[0], bursts[1], bursts[2]};
    std::vector<int> picks(3, 0);
    // Each play goes through the sequence, which resets first; without that reset, bursts from
    // earlier plays would add up and the count would pass one.
    for (int play = 0; play < 12; ++play) {
        rig.Play();
        int playing = 0;
        for (int i = 0; i < 3; ++i)
            if (bursts[i]->isPlaying()) ++playing, ++picks[i];
        EXPECT_EQ(playing, 1) << "the reset before a play stops the last burst";
        EXPECT_FALSE(bound->isPlaying());
    }
    // Over the twelve plays each burst must have come up at least once.
    for (int count : picks) EXPECT_GT(count, 0);

    // With the random list empty, the bound emitter takes over, and stopping the sequence stops
    // it.
    rig.feedback->RandomParticleSystems.clear();
    rig.Play();
    EXPECT_TRUE(bound->isPlaying());
    rig.sequence->StopFeedbacks();
    EXPECT_FALSE(bound->isPlaying());
}

// The same play position is used twice: the emitter stays at the origin while the option is off
// and moves to (3, 4, 0) once it is on.
TEST(ParticleImagesFeedback, MoveToPositionPlacesTheBurstsFirst) {
    ::Test::Harness h(Fixture());
    Rig<CorvaneFeedbackParticleImages> rig;
    UiParticleEmitter* bound = Burst("Bound");
    rig.feedback->BoundParticleSystem = bound;
    rig.sequence->PlayFeedbacksAt({3, 4, 0});
    EXPECT_EQ(bound->transform()->position(), Engine::Vec3(0, 0, 0));
    rig.feedback->MoveToPosition = true;
    rig.sequence->PlayFeedbacksAt({3, 4, 0});
    EXPECT_EQ(bound->transform()->position(), Engine::Vec3(3, 4, 0));
}

// Names the camera to shake explicitly; the test of the fallback camera uses the plain Rig
// instead.
struct ShakeRig : Rig<CorvaneFeedbackVCameraShaker> {
    Engine::VirtualCamera* camera = Engine::GameObject::Create("Vcam")->AddComponent<Engine::VirtualCamera>();
    ShakeRig() { feedback->m_Vcam = camera; }
};

TEST(CameraShakeFeedback, DefaultsShakeAtOneForOneSecondThenStill) {
    ::Test::Harness h(Fixture());
    h.Step();
    ShakeRig rig;
    rig.Play();
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 1.0f);
    // At 0.95 s the amplitude is still the full 1, and at 1.05 s it is 0.
    h.StepSeconds(0.95);
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 1.0f);
    h.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 0.0f);
}

TEST(CameraShakeFeedback, ASecondPlayRestartsTheFullTimeAndAStopStillsAtOnce) {
    ::Test::Harness h(Fixture());
    h.Step();
    ShakeRig rig;
    rig.feedback->m_Intensity = 0.4f;
    rig.Play();
    h.StepSeconds(0.7);
    // A shake with other values is started by hand, so the play after it has something to replace
    // in both strength and time.
    rig.feedback->ShakeCamera(2, 5);
    rig.Play();
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 0.4f) << "a play shakes at the feedback's own intensity";
    // This is 1.65 s after the first play, so the shake would be over had the second play not
    // restarted the full second. Ending by 1.05 s shows that the hand-started values are gone too.
    h.StepSeconds(0.95);
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 0.4f);
    h.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 0.0f);

    rig.Play();
    rig.sequence->StopFeedbacks();
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 0.0f);
}

TEST(CameraShakeFeedback, ANoiseProfileTunesTheCameraAndStillsIt) {
    ::Test::Harness h(Fixture());
    ShakeRig rig;
    // A non-zero amplitude set beforehand shows whether initialisation touches the camera.
    rig.camera->SetNoiseAmplitude(0.5f);
    rig.sequence->Initialization();
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 0.5f) << "without a profile the camera is left as it is";
    // The value 3 becomes the camera's noise frequency, and setting it also brings the amplitude
    // from 0.5 down to 0.
    rig.feedback->m_NoiseSettings = 3;
    rig.sequence->Initialization();
    EXPECT_FLOAT_EQ(rig.camera->noiseFrequency(), 3.0f);
    EXPECT_FLOAT_EQ(rig.camera->noiseAmplitude(), 0.0f);
}

TEST(CameraShakeFeedback, WithoutACameraItShakesTheOneShown) {
    ::Test::Harness h(Fixture());
    Engine::GameObject* main = Engine::GameObject::Create("Main");
    main->AddComponent<Engine::Camera>();
    main->AddComponent<Engine::CameraBrain>();
    h.Step();
    Rig<CorvaneFeedbackVCameraShaker> rig;
    Engine::VirtualCamera* shown = Engine::GameObject::Create("Shown")->AddComponent<Engine::VirtualCamera>();
    // A frame has to pass after the virtual camera is added, so that the brain shows it before the
    // play looks for a camera.
    h.Step();
    rig.feedback->m_Intensity = 0.3f;
    rig.feedback->m_Timer = 0.5f;
    rig.Play();
    EXPECT_FLOAT_EQ(shown->noiseAmplitude(), 0.3f);
    h.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(shown->noiseAmplitude(), 0.0f);
}

TEST(CameraShake, ShakesAtFullIntensityForTheTimeThenStopsAtOnce) {
    ::Test::Harness h(Fixture());
    h.Step();
    Engine::GameObject* go = Engine::GameObject::Create("Vcam");
    auto* camera = go->AddComponent<Engine::VirtualCamera>();
    auto* shake = go->AddComponent<CameraShake>();
    // The static instance refers to the component just added, and the shake below is started
    // through it.
    EXPECT_EQ(CameraShake::Instance.Get(), shake);
    CameraShake::Instance->ShakeCamera(0.8f, 0.5f);
    std::vector<float> amplitudes;
    for (int frame = 0; frame < 40; ++frame) {
        h.Step();
        amplitudes.push_back(camera->noiseAmplitude());
    }
    // Half a second is 30 frames at 60 a second. Index 29 is left unchecked, since rounding may
    // put the end on either side of it.
    for (int frame = 0; frame < 29; ++frame) EXPECT_FLOAT_EQ(amplitudes[frame], 0.8f) << frame;
    for (int frame = 30; frame < 40; ++frame) EXPECT_FLOAT_EQ(amplitudes[frame], 0.0f) << frame;
    // The starting values stay readable after the shake has ended.
    EXPECT_FLOAT_EQ(shake->m_StartingIntensity, 0.8f);
    EXPECT_FLOAT_EQ(shake->m_ShakeTimerTotal, 0.5f);
}

}  // namespace
}  // namespace FeedbacksTest
