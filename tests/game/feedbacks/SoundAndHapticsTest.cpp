/*
 * Checks that sound and haptic feedbacks fire only while their player setting is on, and what they
 * then send out. Sound tests read the audio module's history of played sounds, whichever of the
 * four play methods made them; the haptic test reads the calls recorded by the haptics service.
 * Each test creates its harness first and its rig second, since the rig's objects belong to the
 * harness's scene. The remaining tests cover stopping, pool limits, the life of temporary objects,
 * random choice and the editor's test play.
 */
#include "engine/audio/AudioModule.h"
#include "engine/core/Asset.h"
#include "engine/feedback/SoundPlayer.h"
#include "engine/services/HapticsService.h"
#include "game/data/PlayerData.h"
#include "game/feedbacks/CorvaneFeedbackHaptics.h"
#include "game/feedbacks/CorvaneFeedbackSound.h"
#include "tests/game/feedbacks/FeedbackRig.h"
#include <gtest/gtest.h>
#include <vector>

using Corvane::Feedbacks::CorvaneFeedbackHaptics;
using Corvane::Feedbacks::CorvaneFeedbackSound;
using Engine::AudioClip;
using Engine::AudioModule;
using Engine::HapticPattern;
using Methods = CorvaneFeedbackSound::PlayMethods;

namespace FeedbacksTest {
namespace {

// Returns the live settings by reference, so a value written by a test is what the feedback sees
// at its next play or stop.
Corvane::Data::Local::SettingsData& Settings() {
    return Corvane::Data::PlayerData::Instance()->m_Data->m_Settings;
}

AudioClip* Clip(const char* name) { return Engine::AssetDatabase::Load<AudioClip>(std::string("Sfx/") + name); }

// A harness whose scene has a sound player for the global sound event.
struct SoundRun {
    ::Test::Harness harness{Fixture()};
    // The harness member is built before this body runs, so there is a scene to put the player in.
    // The history is cleared last, which lets each test count its sounds from zero.
    SoundRun() {
        Engine::GameObject::Create("SoundPlayer")->AddComponent<Engine::SoundPlayer>();
        harness.Step();
        AudioModule::Find()->ClearHistory();
    }
    // This is the running history, not the sounds since the last call: sizes add up over a test.
    static const std::vector<Engine::PlayedSound>& played() { return AudioModule::Find()->history(); }
};

struct SoundRig : Rig<CorvaneFeedbackSound> {
    explicit SoundRig(Methods method) {
        // Chosen before the first play or Initialization, because a pool's sources are made during
        // initialization.
        feedback->PlayMethod = method;
        feedback->Sfx = Clip("Beep");
    }
};

// Runs each of its tests once for every play method, so that the rules hold by whichever route the
// sound goes out.
class SoundMethods : public testing::TestWithParam<Methods> {};

TEST_P(SoundMethods, PlaysOnlyWhileTheSoundSettingIsOn) {
    SoundRun run;
    SoundRig rig(GetParam());
    Settings().m_IsSoundOn = false;
    rig.Play();
    EXPECT_TRUE(SoundRun::played().empty());
    Settings().m_IsSoundOn = true;
    rig.Play(0.5f);
    // Exactly one: the play made while sound was off is dropped, not kept for later.
    ASSERT_EQ(SoundRun::played().size(), 1u);
    EXPECT_EQ(SoundRun::played()[0].clip, "Beep");
    EXPECT_FLOAT_EQ(SoundRun::played()[0].volume, 0.5f) << "the volume follows the intensity";
}

TEST_P(SoundMethods, BackwardsStartsAtTheLastSampleWithANegativePitch) {
    SoundRun run;
    SoundRig rig(GetParam());
    rig.Backwards();
    rig.Play();
    ASSERT_EQ(SoundRun::played().size(), 1u);
    EXPECT_FLOAT_EQ(SoundRun::played()[0].pitch, -1.0f);
    if (GetParam() == Methods::Event) return;  // the sound player starts reversed sounds at their end
    // Cached, OnDemand and Pool all leave the source they used here, which lets one check serve
    // the three.
    Engine::AudioSource* source = rig.feedback->TempAudioSource.Get();
    ASSERT_NE(source, nullptr);
    // Samples count from 0, so the last one is the length minus 1. With a negative pitch playback
    // runs towards 0, and a start at 0 would have nothing left to play.
    EXPECT_EQ(source->timeSamples(), static_cast<int>(Clip("Beep")->samples()) - 1);
}

// The generator names each case after its enum value, so a failure shows the play method instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Methods, SoundMethods,
                         testing::Values(Methods::Event, Methods::Cached, Methods::OnDemand, Methods::Pool),
                         [](const auto& info) { return std::string(Engine::EnumNames<Methods>::Get().NameOf(
                                                    static_cast<int64_t>(info.param))); });

TEST(SoundFeedback, WithSoundOffAStopLeavesTheSoundPlaying) {
    SoundRun run;
    SoundRig rig(Methods::Cached);
    rig.Play();
    Engine::AudioSource* source = rig.feedback->CachedAudioSource.Get();
    ASSERT_TRUE(source && source->isPlaying());
    Settings().m_IsSoundOn = false;
    // The setting guards stopping as well as playing: a sound begun earlier runs on when the
    // sequence is stopped with sound off. The second stop below reaches it once the setting is
    // back on.
    rig.sequence->StopFeedbacks();
    EXPECT_TRUE(source->isPlaying());
    Settings().m_IsSoundOn = true;
    rig.sequence->StopFeedbacks();
    EXPECT_FALSE(source->isPlaying());
}

TEST(SoundFeedback, AFullPoolDropsTheEleventhOverlappingPlay) {
    SoundRun run;
    SoundRig rig(Methods::Pool);
    // Called by hand so that the pool can be inspected before anything plays. It makes ten sources
    // as children of the feedback's object, numbered from 0.
    rig.sequence->Initialization();
    ASSERT_EQ(rig.feedback->Pool.size(), 10u);
    EXPECT_EQ(rig.feedback->Pool[9]->gameObject()->name(), "PooledAudioSource9");
    EXPECT_EQ(rig.feedback->Pool[9]->transform()->parent(), rig.go->transform());
    // No frame passes between these plays, so no clip can end and the eleventh finds every source
    // busy.
    for (int i = 0; i < 11; ++i) rig.Play();
    EXPECT_EQ(SoundRun::played().size(), 10u);
    run.harness.StepSeconds(0.15);
    rig.Play();
    // Ten from the loop plus this one: the dropped play was not queued for a free source.
    EXPECT_EQ(SoundRun::played().size(), 11u) << "a source is free again once its clip has ended";
}

TEST(SoundFeedback, OnDemandObjectGoesWhenItsClipEnds) {
    SoundRun run;
    SoundRig rig(Methods::OnDemand);
    rig.go->transform()->SetPosition({4, 0, 0});
    rig.Play();
    Engine::GameObject* temp = Engine::GameObject::Find("TempAudio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->transform()->position(), Engine::Vec3(4, 0, 0));
    // The Ref turns false when the object is destroyed, while the raw pointer would be left
    // dangling and can't be tested.
    const Engine::Ref<Engine::GameObject> held(temp);
    run.harness.StepSeconds(0.12);
    EXPECT_FALSE(held);
}

TEST(SoundFeedback, RandomClipsAndTheDuration) {
    SoundRun run;
    SoundRig rig(Methods::Event);
    rig.feedback->timing.durationMultiplier = 3;
    // The timing multiplier of 3 is ignored: the duration is the clip's own length.
    EXPECT_FLOAT_EQ(rig.feedback->feedbackDuration(), Clip("Beep")->length()) << "no multiplier";
    rig.feedback->Sfx = nullptr;
    EXPECT_FLOAT_EQ(rig.feedback->feedbackDuration(), 0.0f);
    rig.Play();
    EXPECT_TRUE(SoundRun::played().empty()) << "no clip, no sound";
    rig.feedback->RandomSfx = {Clip("Beep"), Clip("Long")};
    // The duration is known before a clip is picked, and is that of Long even though Beep may be
    // the one played.
    EXPECT_FLOAT_EQ(rig.feedback->feedbackDuration(), Clip("Long")->length());
    // If both clips are equally likely, twelve plays all give the same one about once in 2048 runs
    // (2 / 2^12).
    for (int i = 0; i < 12; ++i) rig.Play();
    bool both = false;
    for (const auto& sound : SoundRun::played()) both |= sound.clip != SoundRun::played()[0].clip;
    EXPECT_TRUE(both);
    // RandomClip keeps the latest pick, so it matches the last entry of the history.
    EXPECT_EQ(rig.feedback->RandomClip->name(), SoundRun::played().back().clip);
}

TEST(SoundFeedback, VolumeAndPitchAreDrawnInTheirRanges) {
    SoundRun run;
    SoundRig rig(Methods::Event);
    rig.feedback->MinVolume = 0.2f;
    rig.feedback->MaxVolume = 0.4f;
    rig.feedback->MinPitch = 0.9f;
    rig.feedback->MaxPitch = 1.1f;
    // Played without an intensity argument, so the volume range is checked unscaled.
    for (int i = 0; i < 8; ++i) rig.Play();
    for (const auto& sound : SoundRun::played()) {
        EXPECT_GE(sound.volume, 0.2f);
        EXPECT_LE(sound.volume, 0.4f);
        EXPECT_GE(sound.pitch, 0.9f);
        EXPECT_LE(sound.pitch, 1.1f);
    }
}

TEST(SoundFeedback, TestPlayWithoutAClipSaysSo) {
    SoundRun run;
    SoundRig rig(Methods::Event);
    // Has to come before the test play below, which logs its complaint as an error.
    run.harness.ExpectErrors();
    rig.feedback->label = "Coin";
    rig.feedback->Sfx = nullptr;
    rig.feedback->TestPlaySound();
    EXPECT_TRUE(run.harness.Logged("Coin on Feedbacks can't play in editor mode, you haven't set its Sfx."));
    rig.feedback->Sfx = Clip("Beep");
    rig.feedback->TestPlaySound();
    // A test play makes an object of its own to sound from, found here by name.
    EXPECT_NE(Engine::GameObject::Find("EditorTestAS_WillAutoDestroy"), nullptr);
    EXPECT_TRUE(rig.feedback->EditorAudioSource->isPlaying());
    rig.feedback->TestStopSound();
    // Stopping silences the source but leaves it in place, so it can still be asked.
    EXPECT_FALSE(rig.feedback->EditorAudioSource->isPlaying());
}

// Pairs a feedback type with the pattern that the haptics service must receive for it.
struct HapticCase {
    CorvaneFeedbackHaptics::HapticTypes type;
    HapticPattern pattern;
};

class HapticTypes : public testing::TestWithParam<HapticCase> {};

TEST_P(HapticTypes, EachTypeFiresItsPatternOnlyWhileHapticsAreOn) {
    ::Test::Harness h(Fixture());
    Rig<CorvaneFeedbackHaptics> rig;
    rig.feedback->HapticType = GetParam().type;
    Settings().m_IsHapticOn = false;
    rig.Play();
    EXPECT_TRUE(Engine::HapticsService::LastCalls().empty());
    Settings().m_IsHapticOn = true;
    rig.Play();
    // One call in all, so the play made with haptics off left nothing behind.
    ASSERT_EQ(Engine::HapticsService::LastCalls().size(), 1u);
    EXPECT_EQ(Engine::HapticsService::LastCalls()[0].pattern, GetParam().pattern);
}

using HT = CorvaneFeedbackHaptics::HapticTypes;
// The types and patterns are separate enums matched by hand; Fail goes with Failure, the others
// share their names. A new type needs a line here to be covered.
INSTANTIATE_TEST_SUITE_P(Types, HapticTypes,
                         testing::Values(HapticCase{HT::Warning, HapticPattern::Warning},
                                         HapticCase{HT::Success, HapticPattern::Success},
                                         HapticCase{HT::Fail, HapticPattern::Failure},
                                         HapticCase{HT::Light, HapticPattern::Light},
                                         HapticCase{HT::Medium, HapticPattern::Medium},
                                         HapticCase{HT::Heavy, HapticPattern::Heavy},
                                         HapticCase{HT::Selection, HapticPattern::Selection}));

}  // namespace
}  // namespace FeedbacksTest
