/*
 * Checks a money label that counts up to the level's coins in game time. The fixture puts the
 * label, a particle emitter and the animator on one object; a test sets the level's coins, starts
 * the animation and reads the label at chosen moments by stepping frames. Moments must be asked
 * for in rising order, because the clock only moves forward. The timeline under test is a 1 s
 * delay, a half-second count and a short pause before the end callback.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "game/feedbacks/RewardAnimator.h"
#include "tests/game/ui/PayoutRun.h"
#include <gtest/gtest.h>
#include <optional>

using Corvane::Plugins::RewardAnimator::RewardAnimator;

namespace RewardAnimatorTest {

class RewardAnimatorFixture : public testing::Test {
protected:
    void SetUp() override {
        run.harness.Step();
        Engine::GameObject* go = Engine::GameObject::Create("RewardAnimator");
        label = go->AddComponent<Engine::Text>();
        label->SetText("authored");
        burst = go->AddComponent<Engine::UiParticleEmitter>();
        animator = go->AddComponent<RewardAnimator>();
        animator->m_CurrencyAmountText = label;
        animator->m_MoneyParticle = burst;
        animator->m_CurrencyUpdateDelay = 1;
        // A speed of 2 makes the count last 1 / 2 s whatever the amount, so it is halfway at 1.25
        // s and full at 1.5 s.
        animator->m_CurrencyUpdateSpeed = 2;
    }
    // Game seconds since the animation started.
    double Since() const { return Engine::Time::timeAsDouble() - started; }
    void Start() {
        started = Engine::Time::timeAsDouble();
        animator->StartAnim([this] { startedAt = Since(); }, [this] { completedAt = Since(); });
    }
    // The label at `seconds` after the start, stepping there frame by frame.
    std::string At(double seconds) {
        while (Since() < seconds - 1e-6) run.harness.Step();
        // The loop stops on the first frame at or past the asked time, and a time already passed
        // takes no step. The small tolerance keeps rounding in the summed frame times from costing
        // an extra frame.
        return label->text();
    }

    PayoutTest::PayoutRun run;
    Engine::Text* label = nullptr;
    Engine::UiParticleEmitter* burst = nullptr;
    RewardAnimator* animator = nullptr;
    double started = 0;
    // Empty until the callback has run, so an unset value also fails a comparison with a time.
    std::optional<double> startedAt, completedAt;
};

TEST_F(RewardAnimatorFixture, CountsTheLevelsCoinsUpAfterTheDelay) {
    run.levelCoins() = 120;
    Start();
    EXPECT_EQ(startedAt, 0.0) << "onStart comes before the delay";
    EXPECT_EQ(label->text(), "authored") << "kept through the delay, never an empty line";
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(At(0.98), "authored");
    EXPECT_EQ(At(1.0), "$0") << "the count starts at nothing";
    EXPECT_EQ(At(1.25), "$60");
    EXPECT_EQ(At(1.5), "$120");
    EXPECT_EQ(At(1.53), "$120");
    EXPECT_FALSE(completedAt);
    At(1.6);
    ASSERT_TRUE(completedAt);
    // The end is due 0.05 s after the count: 1 + 0.5 + 0.05 = 1.55. The callback can only land on
    // a frame, hence a tolerance of one frame at 60 a second.
    EXPECT_NEAR(*completedAt, 1.55, 1.0 / 60 + 1e-6);
}

// The completed screen shows the earnings first; the claimed reward counts on from them.
TEST_F(RewardAnimatorFixture, AShownAmountHoldsThroughTheDelayAndTheCountRunsOnFromIt) {
    run.levelCoins() = 40;
    animator->ShowAmount(40);
    EXPECT_EQ(label->text(), "$40");
    run.levelCoins() = 120;
    Start();
    EXPECT_EQ(At(0.98), "$40");
    EXPECT_EQ(At(1.0), "$40");
    // Halfway from the shown 40 to the new 120: 40 + (120 - 40) * 0.5 = 80.
    EXPECT_EQ(At(1.25), "$80");
    EXPECT_EQ(At(1.5), "$120");
}

TEST_F(RewardAnimatorFixture, WithNoCoinsTheLabelShowsZeroAndTheEndStillComes) {
    run.levelCoins() = 0;
    Start();
    for (double s : {1.0, 1.1, 1.3, 1.5}) EXPECT_EQ(At(s), "$0") << s << " s";
    At(1.6);
    ASSERT_TRUE(completedAt);
    EXPECT_NEAR(*completedAt, 1.55, 1.0 / 60 + 1e-6);
}

TEST_F(RewardAnimatorFixture, PrettyValueCountsInTheShortForm) {
    animator->m_PrettyValue = true;
    run.levelCoins() = 2400000;
    Start();
    // Half of 2400000 is 1200000, shortened to 1.2M.
    EXPECT_EQ(At(1.25), "$1.2M");
    EXPECT_EQ(At(1.52), "$2.4M");
}

TEST_F(RewardAnimatorFixture, PlaysItsFeedbacksAtStartAndAtTheEnd) {
    // Builds a sequence whose one feedback switches a flag object on, so the flag's active state
    // tells whether the sequence has played. The flag is an object of its own and starts inactive.
    auto marker = [](const char* name) {
        Engine::GameObject* flag = Engine::GameObject::Create(std::string(name) + "Flag");
        flag->SetActive(false);
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* sequence = go->AddComponent<Engine::FeedbackSequence>();
        go->AddComponent<Engine::FeedbackSetActive>()->target = flag;
        return std::pair{sequence, flag};
    };
    auto [spawn, spawned] = marker("Spawn");
    auto [reach, reached] = marker("Reach");
    animator->m_SpawnFeedbacks = spawn;
    animator->m_ReachTargetFeedback = reach;
    run.levelCoins() = 10;
    Start();
    EXPECT_TRUE(spawned->activeSelf());
    EXPECT_FALSE(reached->activeSelf());
    // The count is full here, but the end feedback waits for the pause after it, as the end
    // callback does.
    At(1.5);
    EXPECT_FALSE(reached->activeSelf());
    At(1.6);
    EXPECT_TRUE(reached->activeSelf());
}

}  // namespace RewardAnimatorTest
