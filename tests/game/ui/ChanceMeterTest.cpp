/*
 * Exercises the payout meter: an indicator sweeps over multiplier zones, and two buttons pay out
 * either the base reward or the multiplied one. Each test calls `Setup` with a reward, steps the
 * headless engine until the indicator is where it is wanted, and then presses buttons by calling
 * their handlers. The rig records the paid amounts in separate lists for claim and collect, so a
 * test can tell which path paid and how often.
 */
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "game/data/LocalVariables.h"
#include "tests/game/ui/MeterRig.h"
#include <gtest/gtest.h>

using Corvane::UI::ChanceMeter;
using Events = std::vector<std::pair<std::string, int>>;
using Amounts = std::vector<int64_t>;

namespace ChanceMeterTest {

class ChanceMeterFixture : public testing::Test {
protected:
    // Speed and delay are static on the meter, so they outlive a test. Setting them here undoes,
    // for instance, the shorter delay that one test below uses.
    void SetUp() override {
        run.harness.Step();
        ChanceMeter::m_IndicatorSpeed(0.5f);
        ChanceMeter::m_BtnCollectShowDelay(3);
    }
    // Steps until `seconds` have passed since `from`.
    void StepTo(double from, double seconds) {
        while (Engine::Time::timeAsDouble() - from < seconds - 1e-6) run.harness.Step();
    }
    // Steps until the indicator has entered the zone of `value`, at most two sweeps.
    void SweepInto(int32_t value) {
        // The label is compared because it changes on entering a zone, whereas the selected value
        // may already equal the wanted one before any zone is entered.
        const std::string shown = std::to_string(value);
        // At half speed a sweep takes 2 seconds, so 240 frames at 60 a second cover two of them.
        // If the label already shows the value, no frame is stepped.
        for (int frame = 0; frame < 240 && rig.multiplier->text() != shown; ++frame) run.harness.Step();
        ASSERT_EQ(rig.multiplier->text(), shown);
        ASSERT_EQ(rig.meter->m_SelectedMultiplyValue, value);
    }

    // Declared before the rig, so it is built first and destroyed last, and the harness outlives
    // the objects the rig made. Keep this order.
    PayoutTest::PayoutRun run;
    PayoutTest::MeterRig rig;
};

// The marks lie at x 0.5 and 2.5, and a speed of 0.5 sweeps a second gives 1 / 0.5 = 2 seconds for
// one way.
TEST_F(ChanceMeterFixture, IndicatorSweepsFromMarkToMarkInTwoSecondsAtHalfSpeed) {
    const double start = Engine::Time::timeAsDouble();
    rig.meter->Setup(120);
    EXPECT_FLOAT_EQ(rig.indicatorAt().x, 0.5f);
    StepTo(start, 1.0);
    EXPECT_NEAR(rig.indicatorAt().x, 1.5f, 1e-3);
    EXPECT_NEAR(rig.indicatorAt().y, 0.3f, 1e-3) << "the curve lifts the middle of the sweep";
    StepTo(start, 1.9);
    EXPECT_LT(rig.indicatorAt().x, 2.4f);
    StepTo(start, 2.0);
    EXPECT_NEAR(rig.indicatorAt().x, 2.5f, 1e-3);
    EXPECT_NEAR(rig.indicatorAt().y, 0.0f, 1e-3);
    // Each turn may lag by the frame that overshoots the end, and one more for rounding.
    const float lag = 2 * 2.0f * 0.5f / 60;
    // A frame moves the indicator 2.0 × 0.5 / 60, about 0.017, so the lag allowed for one turn is
    // about 0.033.
    StepTo(start, 3.0);
    EXPECT_NEAR(rig.indicatorAt().x, 1.5f, lag + 1e-3) << "and back again";
    StepTo(start, 4.0);
    // Two turns may have added their lag by now, so the tolerance doubles to about 0.067.
    EXPECT_NEAR(rig.indicatorAt().x, 0.5f, 2 * lag + 1e-3);
}

TEST_F(ChanceMeterFixture, StoppingLeavesTheIndicatorWhereItIs) {
    rig.meter->Setup(120);
    // 0.7 seconds is partway through the first sweep, where an indicator still running would
    // visibly move.
    run.harness.StepSeconds(0.7);
    rig.meter->StopMeter();
    run.harness.Step();
    const Engine::Vec3 stopped = rig.indicatorAt();
    run.harness.StepSeconds(0.5);
    EXPECT_EQ(rig.indicatorAt(), stopped);
    EXPECT_FALSE(rig.meter->m_IsWorking);
}

TEST_F(ChanceMeterFixture, EnteringAZoneSelectsItsMultiplierAndShowsTheBonus) {
    int changes = 0;
    Engine::GameObject* flag = Engine::GameObject::Create("Flag");
    auto* feedback = Engine::GameObject::Create("OnChange")->AddComponent<Engine::FeedbackSequence>();
    // The feedback switches the flag on when it plays, which makes a play visible to the test.
    feedback->gameObject()->AddComponent<Engine::FeedbackSetActive>()->target = flag;
    rig.meter->m_OnChangeValueFeedback = feedback;
    rig.meter->Setup(120);
    EXPECT_EQ(rig.reward->text(), "+120");
    EXPECT_EQ(rig.meter->m_SelectedMultiplyValue, 2) << "before any zone";
    EXPECT_EQ(rig.multiplier->text(), "x?") << "left as authored";
    // 120 × 2 = 240, from the multiplier already selected.
    EXPECT_EQ(rig.bonus->text(), "+240") << "the claim offers the kept multiplier from the start";

    // The zones are listed in the order the sweep meets them. Entering 2 must play the feedback as
    // well, even though 2 was selected from the start.
    for (int32_t value : {2, 3, 5}) {
        // Switched off before each zone, so an earlier play cannot satisfy the check.
        flag->SetActive(false);
        SweepInto(value);
        ++changes;
        EXPECT_TRUE(flag->activeSelf()) << "the change feedback plays for " << value;
    }
    EXPECT_EQ(rig.multiplier->text(), "5");
    // 120 × 5 = 600.
    EXPECT_EQ(rig.bonus->text(), "+600");
    EXPECT_EQ(changes, 3);

    rig.meter->OnBtnClickRewardCollect();
    EXPECT_EQ(rig.collected, Amounts{120}) << "collecting passes the base reward on";
    EXPECT_TRUE(rig.claimed.empty());
}

TEST_F(ChanceMeterFixture, ClaimingPassesTheMultipliedRewardOn) {
    rig.meter->Setup(120);
    SweepInto(5);
    rig.meter->OnBtnClickRewardClaim();
    // The multiplied amount goes to the claim list and nothing to the collect list. Claiming also
    // stops the meter.
    EXPECT_EQ(rig.claimed, Amounts{600});
    EXPECT_TRUE(rig.collected.empty());
    EXPECT_FALSE(rig.meter->m_IsWorking);
}

// The first choice locks both buttons until the next `Setup`; later taps pay nothing but still
// send their event.
TEST_F(ChanceMeterFixture, OnlyTheFirstChoiceAfterASetupPaysOut) {
    rig.meter->Setup(120);
    SweepInto(3);
    rig.meter->OnBtnClickRewardClaim();
    rig.meter->OnBtnClickRewardCollect();
    rig.meter->OnBtnClickRewardClaim();
    // One payment of 120 × 3 = 360, though claim was pressed twice.
    EXPECT_EQ(rig.claimed, Amounts{360});
    EXPECT_TRUE(rig.collected.empty());
    EXPECT_EQ(PayoutTest::AnalyticsEvents().size(), 3u) << "every tap is still reported";

    rig.meter->Setup(50);
    rig.meter->OnBtnClickRewardCollect();
    EXPECT_EQ(rig.collected, Amounts{50}) << "a new set-up offers a new choice";
}

TEST_F(ChanceMeterFixture, ButtonsReportTheirTapsWithTheLevelNumber) {
    // The stored index counts from zero and the reported level from one, so 6 is sent as 7.
    run.data().m_CurrentLevelIndex = 6;
    rig.meter->Setup(10);
    rig.meter->OnBtnClickRewardClaim();
    rig.meter->OnBtnClickRewardCollect();
    EXPECT_EQ(PayoutTest::AnalyticsEvents(),
              (Events{{"btn_rewardcalim_tapped", 7}, {"btn_rewardcollect_tapped", 7}}));
}

TEST_F(ChanceMeterFixture, CollectButtonStaysHiddenForTheRemoteDelay) {
    // Set before `Setup`, which starts the wait.
    ChanceMeter::m_BtnCollectShowDelay(1.5f);
    const double start = Engine::Time::timeAsDouble();
    rig.meter->Setup(120);
    EXPECT_FALSE(rig.collect->gameObject()->activeSelf());
    // At 60 frames a second this stops after 89 frames, about 1.483 seconds, which is the last
    // frame before the delay ends.
    StepTo(start, 1.48);
    EXPECT_FALSE(rig.collect->gameObject()->activeSelf());
    StepTo(start, 1.5);
    EXPECT_TRUE(rig.collect->gameObject()->activeSelf());
    EXPECT_TRUE(rig.claim->gameObject()->activeSelf()) << "the claim button is there all along";
}

TEST_F(ChanceMeterFixture, ATriggerOfNoZoneLeavesTheMultiplier) {
    Engine::GameObject* stray = Engine::GameObject::Create("Stray");
    // Centred on the indicator's starting point and 3 wide, the box spans x from -1 to 2, so the
    // indicator begins inside it.
    stray->transform()->SetPosition({0.5f, 0, 0});
    stray->AddComponent<Engine::BoxCollider2D>()->SetSize({3, 3});
    rig.meter->Setup(120);
    run.harness.Step(3);
    EXPECT_EQ(rig.meter->m_SelectedMultiplyValue, 2);
    // The handler is also called directly, so the check does not depend on the physics step having
    // reported the overlap.
    rig.meter->OnMultiplierChanged(*stray->GetComponent<Engine::BoxCollider2D>(), stray);
    EXPECT_EQ(rig.meter->m_SelectedMultiplyValue, 2);
    EXPECT_EQ(rig.bonus->text(), "+240") << "only the zone entered so far";
}

TEST_F(ChanceMeterFixture, PrettyValueShortensTheAmounts) {
    rig.meter->m_PrettyValue = true;
    rig.meter->Setup(1500);
    EXPECT_EQ(rig.reward->text(), "+1.5K");
    SweepInto(5);
    // 1500 × 5 = 7500, which is shortened after the multiplication.
    EXPECT_EQ(rig.bonus->text(), "+7.5K");
}

TEST_F(ChanceMeterFixture, SelectionIsKeptFromOneLevelToTheNext) {
    rig.meter->Setup(100);
    // Moves the selection off its starting 2, since otherwise a reset and a kept value would look
    // the same.
    SweepInto(3);
    rig.meter->OnBtnClickRewardClaim();
    rig.meter->Setup(100);
    EXPECT_EQ(rig.meter->m_SelectedMultiplyValue, 3) << "never reset between levels";
}

TEST_F(ChanceMeterFixture, ContainerShowsOutsideThePrototypeOnly) {
    // A reference into the shared settings, so each assignment is in place for the `Setup` that
    // follows it.
    auto& production = Corvane::Data::LocalVariables::Instance()->m_ProductionType;
    production = Corvane::Data::ProductionType::Prototype;
    rig.meter->Setup(10);
    EXPECT_FALSE(rig.meter->m_Container->activeSelf());
    production = Corvane::Data::ProductionType::SoftLaunch;
    rig.meter->Setup(10);
    EXPECT_TRUE(rig.meter->m_Container->activeSelf());
}

TEST_F(ChanceMeterFixture, DisablingTheMeterStopsListeningToTheSelector) {
    rig.meter->Setup(120);
    run.harness.Step(2);
    rig.meter->SetEnabled(false);
    // The emitter's callback must be empty again, or the selector would go on calling into a
    // disabled meter.
    EXPECT_FALSE(rig.meter->m_SelectorCollisionEmitter->onTriggerEnter2D);
}

}  // namespace ChanceMeterTest
