/*
 * Checks which event times CollectCrossings reports when playback goes forwards, backwards or
 * nowhere, on looping and single-run clips of 0.25 s. The times are on the running playback clock,
 * not within one loop, so they can pass the clip's length or drop below zero.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/EventCrossings.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

struct CrossingCase {
    const char* name;
    bool loop;
    std::vector<float> events;
    double from;
    double to;
    std::vector<double> expected;  // crossing times in playback order
};

class Crossings : public testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, EachPassingCountsOnce) {
    Engine::AnimationClip clip;
    clip.length = 0.25f;
    clip.loop = GetParam().loop;
    for (float t : GetParam().events) clip.events.push_back({t, "OnShoot", ""});
    std::vector<Engine::EventCrossing> out;
    Engine::CollectCrossings(clip, GetParam().from, GetParam().to, out);
    std::vector<double> times;
    for (const auto& c : out) times.push_back(c.time);
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(times.size(), GetParam().expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], GetParam().expected[i], 1e-6) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Anim, Crossings,
    testing::Values(
        CrossingCase{"StartOfLoopAtEntry", true, {0}, 0, 0.25, {0}},
        CrossingCase{"StartOfLoopOnTheWrap", true, {0}, 0.25, 0.5, {0.25}},
        CrossingCase{"SeveralLoopsInOneStep", true, {0.1f, 0.2f}, 0.05, 0.6, {0.1, 0.2, 0.35, 0.45}},
        CrossingCase{"StandingStill", true, {0.1f}, 0.1, 0.1, {}},
        CrossingCase{"LoopBackwards", true, {0.1f}, 0.4, -0.2, {0.35, 0.1, -0.15}},
        CrossingCase{"OnceAtTheEnd", false, {0.25f}, 0.2, 0.25, {0.25}},
        CrossingCase{"OnceStoppedAtTheEnd", false, {0.25f}, 0.25, 0.25, {}},
        CrossingCase{"OnceBackToTheStart", false, {0}, 0.1, 0, {0}},
        CrossingCase{"OnceNotPassed", false, {0.2f}, 0, 0.19, {}}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

}  // namespace
