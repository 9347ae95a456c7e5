#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <set>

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
