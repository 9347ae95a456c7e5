/*
 * Runs audio clips and sources inside a headless harness, with no sound device open. Clips come
 * from the audio fixture folder through AssetDatabase, sources start them, and AudioModule keeps a
 * history of each start. Stepping the harness advances playback by 1/60 s a frame, so the tests
 * compare frame counts with clip lengths.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using Engine::AssetDatabase;
using Engine::AudioClip;
using Engine::AudioModule;
using Engine::AudioSource;
using Engine::GameObject;

namespace {

// The object is inactive while the component is added and filled in, because activation is what
// triggers playOnAwake. Were it active from the start, the source could wake before its clip and
// flag were set.
AudioSource* MakeSource(const char* clip, bool playOnAwake) {
    GameObject* go = GameObject::Create("Speaker");
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = AssetDatabase::Load<AudioClip>(clip);
    source->playOnAwake = playOnAwake;
    go->SetActive(true);
    return source;
}

TEST(AudioClip, WavFileIsDecodedAtItsOwnRate) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    auto* clip = AssetDatabase::Load<AudioClip>("Sfx/Ramp");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 800u);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    const auto& data = clip->data()->data;
    // Samples are interleaved, so frame i has its left value at 2 * i and its right value at 2 * i
    // + 1. The left channel climbs to 1 over the 800 frames, which puts frame 400 at about 0.5,
    // while the right one is silent there.
    EXPECT_NEAR(data[2 * 799], 1.0f, 1e-3f);
    EXPECT_NEAR(data[2 * 400], 0.5f, 1e-3f);
    EXPECT_EQ(data[2 * 400 + 1], 0.0f);
}

TEST(AudioClip, SynthesisedClipFollowsItsEnvelope) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    auto* clip = AssetDatabase::Load<AudioClip>("Sfx/Blip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 24000u);
    const auto& data = clip->data()->data;
    // Takes the largest magnitude in a time window, since a single sample of a wave may lie near
    // zero whatever its volume. Times become indices at 48000 samples a second, so 0.5 s is index
    // 24000, the clip's end.
    auto peak = [&](float from, float to) {
        float m = 0;
        for (size_t i = static_cast<size_t>(from * 48000); i < static_cast<size_t>(to * 48000); ++i)
            m = std::max(m, std::fabs(data[i]));
        return m;
    };
    EXPECT_LT(peak(0, 0.005f), 0.05f);            // attack rises from silence
    EXPECT_NEAR(peak(0.095f, 0.105f), 0.8f, 0.02f);  // full volume at the end of the attack
    EXPECT_NEAR(peak(0.25f, 0.35f), 0.4f, 0.01f);    // sustain level
    EXPECT_LT(peak(0.495f, 0.5f), 0.05f);         // released to silence
}

TEST(AudioClip, UnreadableFileIsAContentError) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    // A try block instead of EXPECT_THROW lets the test read the message, which has to name the
    // asset file, the field and the sound file.
    try {
        AssetDatabase::Load("Sfx/Missing");
        FAIL() << "loaded";
    } catch (const Engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("assets/Sfx/Missing.json: field file: cannot read sounds/Nowhere.wav"),
                  std::string::npos)
            << e.what();
    }
}

TEST(AudioSource, HeadlessTracksWhatPlaysUntilItEnds) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    AudioSource* source = MakeSource("Sfx/Ramp", true);
    AudioModule* audio = AudioModule::Find();
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->deviceOpen());
    // The start is recorded even though no device is open.
    ASSERT_EQ(audio->history().size(), 1u);
    EXPECT_EQ(audio->history()[0].clip, "Ramp");
    EXPECT_TRUE(source->isPlaying());
    h.Step(5);  // 0.083 s of the 0.1 s clip
    EXPECT_TRUE(source->isPlaying());
    // Seven frames make 0.117 s, which is past the clip's 0.1 s.
    h.Step(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, LoopPlaysOnUntilStopped) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    AudioSource* source = MakeSource("Sfx/Ramp", false);
    EXPECT_TRUE(AudioModule::Find()->history().empty());
    source->loop = true;
    source->Play();
    h.StepSeconds(1);
    EXPECT_TRUE(source->isPlaying());
    source->loop = false;
    // Clearing loop lets the current pass run out. Eight frames are 0.133 s, longer than the whole
    // clip, so it ends wherever the loop had got to.
    h.Step(8);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, OneShotsPlayBesideTheClipAndStopWithIt) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    AudioSource* source = MakeSource("Sfx/Ramp", false);
    source->outputAudioMixerGroup = AssetDatabase::Load<Engine::AudioMixerGroup>("Sfx/Effects");
    source->volume = 0.8f;
    source->PlayOneShot(AssetDatabase::Load<AudioClip>("Sfx/Blip"), 0.5f);
    source->PlayOneShot(AssetDatabase::Load<AudioClip>("Sfx/Blip"), 0.5f);
    const auto& played = AudioModule::Find()->history();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].clip, "Blip");
    EXPECT_EQ(played[1].group, "Effects");
    // The source's volume is multiplied by the one-shot's own scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    // Play was not called, so the one-shots alone make the source count as playing, and Stop ends
    // them too.
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    AudioSource* source = MakeSource("Sfx/Blip", true);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // One start came from MakeSource and one from enabling the object again.
    EXPECT_EQ(AudioModule::Find()->history().size(), 2u);
}

TEST(AudioSource, BackwardsFromTheLastSampleEndsAfterTheClipsLength) {
    ::Test::Harness h(::Test::FixtureDir("audio"));
    AudioSource* source = MakeSource("Sfx/Ramp", false);
    source->pitch = -1;
    // Playing backwards from sample 0 would leave nothing to play, so the start is moved to the
    // last of the 800 samples.
    source->SetTimeSamples(799);
    source->Play();
    h.Step(3);  // 0.05 s
    // 0.05 s at 8000 Hz is 400 samples, and 799 - 400 = 399. Four more frames bring the total to
    // 933 samples, past the beginning.
    EXPECT_NEAR(source->timeSamples(), 399, 2);
    h.Step(4);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
