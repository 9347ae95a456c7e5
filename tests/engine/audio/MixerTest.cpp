/*
 * Drives the Mixer directly, without a device or a game object. Start turns a clip, a start
 * position and a set of gain, pitch and loop into a voice id, and Mix then advances the voices by
 * a number of frames. Most mixers here run at 1000 Hz with clips of the same rate, so at pitch 1 a
 * frame is one sample and expected values can be read off the ramp.
 */
#include "engine/audio/Mixer.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Engine::ClipSamples;
using Engine::Mixer;

namespace {

// A mono clip whose sample i holds i / 100, at the mixer's own rate.
std::shared_ptr<const ClipSamples> Ramp(size_t frames, int rate = 1000) {
    auto clip = std::make_shared<ClipSamples>();
    clip->frequency = rate;
    for (size_t i = 0; i < frames; ++i) clip->data.push_back(static_cast<float>(i) / 100.0f);
    return clip;
}

// Output is interleaved stereo, two floats a frame, so frame n begins at out[2 * n].
std::vector<float> Mix(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(Mixer, MonoClipFillsBothChannelsScaledByGain) {
    Mixer mixer(1000);
    const uint64_t v = mixer.Start(Ramp(10), 0, {0.5f, 1, false});
    const std::vector<float> out = Mix(mixer, 4);
    // Frame 3 reads sample 3, which holds 0.03, and the gain of 0.5 makes it 0.015 on both sides.
    EXPECT_FLOAT_EQ(out[6], 0.015f);
    EXPECT_FLOAT_EQ(out[7], 0.015f);
    EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_DOUBLE_EQ(mixer.Position(v), 4.0);
}

TEST(Mixer, VoiceEndsAfterItsLastSampleUnlessLooping) {
    Mixer mixer(1000);
    const uint64_t once = mixer.Start(Ramp(10), 0, {1, 1, false});
    const uint64_t looped = mixer.Start(Ramp(10), 0, {1, 1, true});
    const std::vector<float> out = Mix(mixer, 12);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looped));
    EXPECT_FLOAT_EQ(out[2 * 11], 0.01f);  // the loop is back at sample 1; the single play is silent
}

// One playback setup: the pitch, the sample to start from and the number of frames after which the
// voice must be over.
struct PitchCase {
    float pitch;
    double start;
    int framesUntilEnd;
};

class MixerPitch : public testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitch, ClipLastsItsLengthOverThePitch) {
    Mixer mixer(1000);
    const uint64_t v = mixer.Start(Ramp(100), GetParam().start, {1, GetParam().pitch, false});
    // A null buffer advances the voices without writing samples. Stopping one frame short pins the
    // end to an exact frame.
    mixer.Mix(nullptr, GetParam().framesUntilEnd - 1);
    EXPECT_TRUE(mixer.IsPlaying(v));
    mixer.Mix(nullptr, 1);
    EXPECT_FALSE(mixer.IsPlaying(v));
}

// 100 samples at pitch 2 last 100 / 2 = 50 frames, and at 0.5 they last 200. Backwards from sample
// 99 takes 100 frames, because sample 0 is still played.
INSTANTIATE_TEST_SUITE_P(Audio, MixerPitch,
                         testing::Values(PitchCase{1, 0, 100}, PitchCase{2, 0, 50}, PitchCase{0.5f, 0, 200},
                                         PitchCase{-1, 99, 100}));

TEST(Mixer, BackwardsFromTheLastSampleReadsTheClipInReverse) {
    Mixer mixer(1000);
    mixer.Start(Ramp(10), 9, {1, -1, false});
    const std::vector<float> out = Mix(mixer, 12);
    // Frame 0 reads sample 9 and frame 9 reads sample 0; from frame 10 on the voice is over and
    // adds nothing.
    EXPECT_FLOAT_EQ(out[0], 0.09f);
    EXPECT_FLOAT_EQ(out[2 * 9], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 10], 0.0f);
}

TEST(Mixer, ClipAtAnotherRateIsResampled) {
    Mixer mixer(1000);
    // A 500 Hz clip moves half a sample per frame at 1000 Hz, so its 100 samples last 200 frames:
    // 3 + 196 = 199 still plays, and one more ends it.
    const uint64_t v = mixer.Start(Ramp(100, 500), 0, {1, 1, false});
    const std::vector<float> out = Mix(mixer, 3);
    EXPECT_FLOAT_EQ(out[2], 0.005f);  // halfway between samples 0 and 1
    mixer.Mix(nullptr, 196);
    EXPECT_TRUE(mixer.IsPlaying(v));
    mixer.Mix(nullptr, 1);
    EXPECT_FALSE(mixer.IsPlaying(v));
}

TEST(Mixer, StopEndsOnlyThatVoice) {
    Mixer mixer(1000);
    const uint64_t a = mixer.Start(Ramp(10), 0, {1, 1, true});
    const uint64_t b = mixer.Start(Ramp(10), 0, {1, 1, true});
    mixer.Stop(a);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    // The stopped voice is dropped at once, without waiting for the next Mix.
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(Mixer, MutedOutputIsSilentWhileVoicesAdvance) {
    Mixer mixer(1000);
    const uint64_t v = mixer.Start(Ramp(10), 0, {1, 1, false});
    mixer.SetMuted(true);
    for (float sample : Mix(mixer, 4)) EXPECT_EQ(sample, 0.0f);
    EXPECT_DOUBLE_EQ(mixer.Position(v), 4.0);
    mixer.SetMuted(false);
    // Four frames went by while muted, so sound resumes at sample 4, not at the beginning.
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.04f);
}

}  // namespace
