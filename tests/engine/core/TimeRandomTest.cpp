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

TEST(FramePacer, SpacesFramesEvenlyAndStartsAgainAfterALateOne) {
    Engine::FramePacer pacer;
    struct Step {
        double frameEnds;
        int rate;
        double wait;
    } steps[] = {
        {10.000, 60, 1.0 / 60},               // the first frame sets the beat
        {10.020, 60, 2.0 / 60 - 0.020},       // a quick frame waits for its slot
        {10.034, 60, 3.0 / 60 - 0.034},       // a little late: no rush, the beat holds
        {10.500, 60, 1.0 / 60},               // far behind: the beat starts again
        {10.510, 30, 1.0 / 60 + 1.0 / 30 - 0.010},
        {10.600, 0, 0},                        // unpaced
        {10.610, 60, 1.0 / 60},
    };
    for (const Step& s : steps)
        EXPECT_NEAR(pacer.WaitAfterFrame(s.frameEnds, s.rate), std::max(s.wait, 0.0), 1e-9) << "at " << s.frameEnds;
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
