#include "engine/core/FrameRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

struct Counter : Engine::Component {
    VR_COMPONENT(Counter)
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(Time, FrameTimeIsCappedAndScaled) {
    ::Test::Harness h;
    Engine::Time::SetTimeScale(0.5f);
    h.Step(1, 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.333f * 0.5f);
    EXPECT_NEAR(Engine::Time::time(), 0.1665f, 1e-5);
}

TEST(Time, FixedStepsFollowGameTime) {
    ::Test::Harness h;
    auto* c = Engine::GameObject::Create()->AddComponent<Counter>();
    h.Step(2);  // the first step only starts it
    c->steps = 0;
    h.StepSeconds(1.0);
    EXPECT_NEAR(c->steps, 50, 1);
    Engine::Time::SetTimeScale(0);
    c->steps = 0;
    h.StepSeconds(1.0);
    EXPECT_EQ(c->steps, 0);
}

// Writes down the delta time each place of the frame sees.
struct DeltaWatcher : Engine::Component {
    VR_COMPONENT(DeltaWatcher)
public:
    std::vector<float> fixed, update, afterFixedStep;
    void FixedUpdate() override { fixed.push_back(Engine::Time::deltaTime()); }
    void Update() override { update.push_back(Engine::Time::deltaTime()); }
    void Start() override { StartRoutine(AfterSteps()); }
    Engine::Routine AfterSteps() {
        for (;;) {
            co_await Engine::Wait::FixedStep();
            afterFixedStep.push_back(Engine::Time::deltaTime());
        }
    }
};

struct StepModule : Engine::Module {
    std::vector<float> seen;
    void AfterFixedUpdate(float) override { seen.push_back(Engine::Time::deltaTime()); }
};

TEST(Time, DeltaTimeIsTheFixedStepInsideTheFixedStep) {
    ::Test::Harness h;
    auto module = std::make_unique<StepModule>();
    StepModule* physics = module.get();
    h.runtime().AddModule(std::move(module));
    auto* w = Engine::GameObject::Create()->AddComponent<DeltaWatcher>();
    h.Step(2);
    const float frames[] = {1.0f / 60, 0.1f, 0.25f};
    for (float frame : frames) {
        w->fixed.clear();
        w->update.clear();
        w->afterFixedStep.clear();
        physics->seen.clear();
        h.Step(1, frame);
        ASSERT_FALSE(w->update.empty());
        EXPECT_FLOAT_EQ(w->update.back(), frame) << "Update sees the frame's time";
        for (const auto* seen : {&w->fixed, &w->afterFixedStep, &physics->seen})
            for (float d : *seen) EXPECT_FLOAT_EQ(d, Engine::Time::fixedDeltaTime()) << "frame of " << frame << " s";
    }
    EXPECT_GE(w->fixed.size(), 12u) << "a quarter second holds twelve steps";
    EXPECT_EQ(w->afterFixedStep.size(), w->fixed.size());
}

TEST(FramePacer, KeepsTheBeatAndNeverWaitsASlotAfterALateFrame) {
    Engine::FramePacer pacer;
    struct Step {
        double frameEnds;
        int rate;
        double wait;
    } steps[] = {
        {10.000, 60, 0},                            // the first frame sets the beat
        {10.005, 60, 1.0 / 60 - 0.005},             // a quick frame waits for its due time
        {10.030, 60, 2.0 / 60 - 0.030},             // after a sleep that overshot the wait is shorter
        {10.052, 60, 0},                            // late: goes on at once, no later slot
        {10.060, 60, 4.0 / 60 - 0.060},             // the beat holds: the slip is made up
        {10.500, 60, 0},                            // more than a period late: the beat starts again
        {10.510, 60, 1.0 / 60 - 0.010},             // and the next frame does not rush
        {10.520, 30, 1.0 / 60 + 1.0 / 30 - 0.020},  // a new target spaces from the last due time
        {10.600, 0, 0},                             // unpaced
        {10.610, 60, 0},
        {10.615, 60, 1.0 / 60 - 0.005},
    };
    for (const Step& s : steps)
        EXPECT_NEAR(pacer.WaitAfterFrame(s.frameEnds, s.rate), s.wait, 1e-9) << "at " << s.frameEnds;
}

// Frames just over the period run at their own rate, not at half of it; frames that vary around the
// period average out to the target.
TEST(FramePacer, FramesRunAtTheTargetOrAtTheirOwnRateWhenSlower) {
    struct Case {
        std::vector<double> work;  // frame times, repeated
        double fps;
    } cases[] = {
        {{0.0100}, 60},
        {{0.0170}, 1 / 0.0170},
        {{0.0250}, 40},
        {{0.0140, 0.0190}, 60},
    };
    for (const Case& c : cases) {
        Engine::FramePacer pacer;
        double now = 0;
        constexpr int kFrames = 600;
        for (int frame = 0; frame < kFrames; ++frame) {
            const double work = c.work[static_cast<size_t>(frame) % c.work.size()];
            now += work + pacer.WaitAfterFrame(now + work, 60);
        }
        EXPECT_NEAR(kFrames / now, c.fps, 0.1) << "frames of " << c.work.front() << " s and on";
    }
}

TEST(Random, RangesAndSeeds) {
    Engine::Random::InitState(7);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) ints.insert(Engine::Random::Range(0, 3));
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Engine::Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    Engine::Random::InitState(42);
    const auto a = Engine::Random::NextU64();
    Engine::Random::InitState(42);
    EXPECT_EQ(Engine::Random::NextU64(), a);
}

}  // namespace

namespace {

TEST(Time, PauseHoldsGameTimeWhileRealTimeGoesOn) {
    ::Test::Harness h;
    Engine::Time::SetTimeScale(2);
    h.Step(6);
    const float before = Engine::Time::time();
    h.runtime().SetPaused(true);
    h.Step(30);
    EXPECT_FLOAT_EQ(Engine::Time::time(), before);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 0.6f, 1e-4f);
    h.runtime().SetPaused(false);
    h.Step();
    EXPECT_NEAR(Engine::Time::time() - before, 2.0f / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 2);
}

}  // namespace
