/*
 * Checks the completed screen's payout: what it shows on entry, how a claim or collect counts up,
 * and that the amount shown equals the amount banked. ScreenRig assembles a small screen from a
 * currency bar, a reward animator, a next button and a MeterRig. The fixture sets the balance and
 * the level's coins, raises LevelCompleteStart, steps until the meter shows the wanted multiplier
 * and then calls the button handlers directly. The payout ends up in the level's coins, which
 * SaveInGameCurrencies adds to the balance.
 */
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "game/core/EventManager.h"
#include "game/data/LocalVariables.h"
#include "game/ui/CompletedScreen.h"
#include "tests/game/ui/MeterRig.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <limits>

using Corvane::Core::UI::CurrencyBar;
using Corvane::Data::ProductionType;
using Corvane::Managers::EventManager;
using Corvane::Plugins::RewardAnimator::RewardAnimator;
using Corvane::UI::ChanceMeter;
using Corvane::UI::CompletedScreen;
using PayoutTest::MeterRig;

namespace CompletedScreenTest {

// A completed screen as the interface scene holds one: its content is the first child, revealed and
// hidden by the show and hide feedbacks; the balance bar follows no amount of its own.
struct ScreenRig {
    ScreenRig() {
        Engine::GameObject::Create("Events")->AddComponent<EventManager>();
        Engine::GameObject* root = Engine::GameObject::Create("CompletedScreen");
        // The root stays inactive until the feedbacks, texts and references are assigned, so that
        // what the components do on being enabled finds the wiring complete. Activating it is
        // therefore the last step of the constructor.
        root->SetActive(false);
        content = MeterRig::Child(root, "Content");
        screen = root->AddComponent<CompletedScreen>();
        screen->m_ShowFeedback = Reveal(root, "Show", true);
        screen->m_HideFeedback = Reveal(root, "Hide", false);

        Engine::GameObject* barObject = MeterRig::Child(content, "CurrencyBar");
        balanceText = barObject->AddComponent<Engine::Text>();
        bar = barObject->AddComponent<CurrencyBar>();
        bar->m_CurrencyText = balanceText;
        bar->m_DataType = Corvane::Data::Local::PlayerDataType::Specific;
        bar->m_IncreaseSpeed = 1;

        Engine::GameObject* animatorObject = MeterRig::Child(content, "RewardAnimator");
        countText = animatorObject->AddComponent<Engine::Text>();
        animator = animatorObject->AddComponent<RewardAnimator>();
        animator->m_CurrencyAmountText = countText;
        animator->m_CurrencyUpdateDelay = 1;
        animator->m_CurrencyUpdateSpeed = 1;

        next = MeterRig::Child(content, "NextButton");
        meter = std::make_unique<MeterRig>(content);
        screen->m_ChanceMeter = meter->meter;
        screen->m_RewardAnimator = animator;
        screen->m_CurrencyBar = bar;
        screen->m_NextButton = next;
        root->SetActive(true);
    }

    // The sequence sits on a child of the root, beside the content and not inside it. Hiding the
    // content therefore leaves active the feedback that has to reveal it again.
    Engine::FeedbackSequence* Reveal(Engine::GameObject* root, const char* name, bool show) {
        Engine::GameObject* go = MeterRig::Child(root, name);
        auto* sequence = go->AddComponent<Engine::FeedbackSequence>();
        auto* setActive = go->AddComponent<Engine::FeedbackSetActive>();
        setActive->target = content;
        setActive->setActive = show;
        return sequence;
    }

    // Borrowed pointers into the scene; the rig owns only the MeterRig.
    Engine::GameObject* content = nullptr;
    CompletedScreen* screen = nullptr;
    CurrencyBar* bar = nullptr;
    Engine::Text* balanceText = nullptr;
    RewardAnimator* animator = nullptr;
    Engine::Text* countText = nullptr;
    Engine::GameObject* next = nullptr;
    std::unique_ptr<MeterRig> meter;
};

class CompletedScreenFixture : public testing::Test {
protected:
    void SetUp() override {
        run.harness.Step();
        // Both settings belong to the class and not to one meter, so they are given before the rig
        // builds its meter.
        ChanceMeter::m_IndicatorSpeed(0.5f);
        ChanceMeter::m_BtnCollectShowDelay(1);
        rig = std::make_unique<ScreenRig>();
    }
    // The production type lives in a shared instance and PrototypeScreenFixture changes it, so it
    // is put back after each test.
    void TearDown() override { production() = ProductionType::SoftLaunch; }
    static ProductionType& production() { return Corvane::Data::LocalVariables::Instance()->m_ProductionType; }
    ChanceMeter& meter() { return *rig->meter->meter; }
    // The meter is set up 0.2 s after the screen shows, so 0.25 s leaves it running when this
    // returns.
    void Complete() {
        EventManager::TriggerEvent("LevelCompleteStart");
        run.harness.StepSeconds(0.25);
    }
    // Steps until the needle's multiplier label reads the wanted value, so a tap right afterwards
    // is paid at that value. It gives up after 240 frames. The assertion leaves only this helper;
    // the calling test goes on and then fails on its own checks as well.
    void SweepInto(int32_t value) {
        for (int frame = 0; frame < 240 && rig->meter->multiplier->text() != std::to_string(value); ++frame)
            run.harness.Step();
        ASSERT_EQ(meter().m_SelectedMultiplyValue, value);
    }

    // Declared before the rig, so it is destroyed after it and the harness outlives the objects
    // built in it.
    PayoutTest::PayoutRun run;
    std::unique_ptr<ScreenRig> rig;
};

class PrototypeScreenFixture : public CompletedScreenFixture {
protected:
    void SetUp() override {
        // Chosen before the base set-up runs its first frame and builds the screen, so the screen
        // never exists under another type. The run member already exists by then, because the
        // fixture is constructed before SetUp.
        production() = ProductionType::Prototype;
        CompletedScreenFixture::SetUp();
    }
};

TEST_F(CompletedScreenFixture, StartsHiddenAndFollowsTheCompletedState) {
    run.harness.Step();
    EXPECT_FALSE(rig->content->activeSelf());
    run.balance() = 730;
    run.levelCoins() = 120;
    EventManager::TriggerEvent("LevelCompleteStart");
    // No frame is stepped between the event and these checks: the content, the balance and the
    // offer must be there as soon as the event returns.
    EXPECT_TRUE(rig->content->activeSelf());
    EXPECT_EQ(rig->balanceText->text(), "730");
    EXPECT_FALSE(rig->next->activeSelf());
    EXPECT_EQ(rig->meter->reward->text(), "+120") << "the offer shows on entry";
    // The multiplier held on entry is 2, so 120 coins give 240.
    EXPECT_EQ(rig->meter->bonus->text(), "+240") << "CLAIM offers the kept multiplier on entry";
    EXPECT_EQ(rig->meter->indicatorAt(), meter().m_StartPos->position()) << "the needle waits on the bar";
    // 0.18 s and then 0.04 s more put the two checks on either side of the 0.2 s set-up delay.
    run.harness.StepSeconds(0.18);
    EXPECT_FALSE(meter().m_IsWorking) << "the meter is set up 0.2 s after the screen shows";
    run.harness.StepSeconds(0.04);
    EXPECT_TRUE(meter().m_IsWorking);
    EXPECT_EQ(meter().m_BaseReward, 120);
    EXPECT_EQ(rig->meter->reward->text(), "+120");

    EventManager::TriggerEvent("LevelCompleteEnd");
    EXPECT_FALSE(rig->content->activeSelf());
}

// Claim pays the multiplied reward, collect the base one; either way the balance counts up by exactly
// the amount that the level then banks.
struct Choice {
    const char* name;
    // A pointer to the button handler, so both choices run through the same steps: claiming 120 at
    // x5 takes the balance from 1000 to 1600, collecting takes it to 1120.
    void (ChanceMeter::*tap)();
    int64_t paid;
};

TEST_F(CompletedScreenFixture, EachChoiceBanksExactlyWhatItCounts) {
    for (const Choice& choice : {Choice{"claim", &ChanceMeter::OnBtnClickRewardClaim, 600},
                                 Choice{"collect", &ChanceMeter::OnBtnClickRewardCollect, 120}}) {
        SCOPED_TRACE(choice.name);
        // Closes the screen left open by the previous choice, so that each pass enters it afresh.
        // On the first pass it is still hidden.
        EventManager::TriggerEvent("LevelCompleteEnd");
        run.harness.Step();
        run.balance() = 1000;
        run.levelCoins() = 120;
        Complete();
        SweepInto(5);
        (meter().*choice.tap)();
        run.harness.StepSeconds(0.55);
        // Strictly between start and end, which proves that the balance counts up and does not
        // jump.
        const int64_t midway = std::stoll(rig->balanceText->text());
        EXPECT_GT(midway, 1000);
        EXPECT_LT(midway, 1000 + choice.paid);
        run.harness.StepSeconds(2.0);

        EXPECT_EQ(rig->balanceText->text(), std::to_string(1000 + choice.paid));
        EXPECT_EQ(rig->countText->text(), "$" + std::to_string(choice.paid));
        // The coins are replaced by the payout, not increased by it: after a claim they are 600,
        // not 720.
        EXPECT_EQ(run.levelCoins(), choice.paid) << "the level's coins are what the screen paid out";
        Corvane::Data::PlayerData::Instance()->SaveInGameCurrencies();  // as the next level banks them
        EXPECT_EQ(run.balance(), 1000 + choice.paid);
    }
}

TEST_F(CompletedScreenFixture, ABalanceAtTheLimitStaysThere) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // Claiming 600 would pass the largest 64-bit value by 500, so both the count-up and the
    // banking have to stop at the limit instead of wrapping to a negative balance.
    run.balance() = kMost - 100;
    run.levelCoins() = 120;
    Complete();
    SweepInto(5);
    meter().OnBtnClickRewardClaim();
    run.harness.StepSeconds(2.55);
    EXPECT_EQ(rig->balanceText->text(), std::to_string(kMost));
    Corvane::Data::PlayerData::Instance()->SaveInGameCurrencies();
    EXPECT_EQ(run.balance(), kMost);
    // The smallest 64-bit value has no positive counterpart, so taking it away cannot be done by
    // plain negation. The balance must stay at the limit.
    Corvane::Data::PlayerData::Instance()->DecreaseCoin(std::numeric_limits<int64_t>::min(), "debug_console");
    EXPECT_EQ(run.balance(), kMost);
}

TEST_F(CompletedScreenFixture, TheBonusIsReportedAsTheLevelsCoins) {
    run.balance() = 50;
    run.levelCoins() = 120;
    Complete();
    SweepInto(3);
    meter().OnBtnClickRewardClaim();
    std::vector<nlohmann::ordered_json> bonuses;
    for (const auto& call : Engine::AnalyticsService::Calls())
        if (call["kind"] == "transaction") bonuses.push_back(call);
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0]["type"], "ingame_coin");
    // A claim at x3 pays 360, of which 120 were already the level's coins, so 240 is reported. The
    // final amount is still 50 because nothing has been banked yet.
    EXPECT_EQ(bonuses[0]["amount"], 240);
    EXPECT_EQ(bonuses[0]["final_amount"], 50);
    EXPECT_EQ(bonuses[0]["source"], "chance_meter_bonus");
}

TEST_F(CompletedScreenFixture, SecondTapDuringThePayoutPaysNothingMore) {
    run.balance() = 0;
    run.levelCoins() = 100;
    Complete();
    SweepInto(2);
    meter().OnBtnClickRewardClaim();
    run.harness.StepSeconds(1.2);
    // Both buttons are tried while the first payout is under way. The result must remain 100 times
    // 2, without another 100 or 200 on top.
    meter().OnBtnClickRewardCollect();
    meter().OnBtnClickRewardClaim();
    run.harness.StepSeconds(2.5);
    EXPECT_EQ(rig->balanceText->text(), "200");
    EXPECT_EQ(run.levelCoins(), 200);
}

TEST_F(PrototypeScreenFixture, WaitsForTheNextButtonAfterItsPayout) {
    run.balance() = 10;
    run.levelCoins() = 90;
    Complete();
    EXPECT_FALSE(meter().m_IsWorking) << "no meter in the prototype";
    // Called directly, as there is no meter to start the payout here. It pays the plain 90 coins,
    // taking 10 to 100, and the next button appears between 2.0 and 2.2 s later.
    rig->screen->StartRewardAndWait();
    run.harness.StepSeconds(2.0);
    EXPECT_FALSE(rig->next->activeSelf());
    run.harness.StepSeconds(0.2);
    EXPECT_TRUE(rig->next->activeSelf());
    EXPECT_EQ(rig->balanceText->text(), "100");
}

TEST_F(CompletedScreenFixture, OutsideThePrototypeTheWiredPayoutDoesNothing) {
    Complete();
    rig->screen->StartRewardAndWait();
    // Longer than the 2.2 s within which the prototype shows its next button, so a hidden button
    // means that the payout did not run, not that it is late.
    run.harness.StepSeconds(2.5);
    EXPECT_FALSE(rig->next->activeSelf());
    EXPECT_EQ(rig->countText->text(), "$0") << "the entry's earnings, never counted";
}

// The earnings line reads the level's coins from the frame the screen appears, holds them while the
// meter sets up and the claimed coins burst out, then counts on from them to the claimed reward.
TEST_F(CompletedScreenFixture, TheEarningsLineIsNeverEmptyFromTheFrameTheScreenAppears) {
    run.balance() = 0;
    run.levelCoins() = 120;
    EventManager::TriggerEvent("LevelCompleteStart");
    EXPECT_EQ(rig->countText->text(), "$120");
    std::vector<int64_t> shown;
    // Steps for the given game time and records the count after each frame. The text must be
    // longer than its "$" before substr drops that sign, so "$120" is stored as 120. Frames
    // stepped by SweepInto between the two calls are not recorded.
    auto watch = [&](double seconds) {
        for (const double end = Engine::Time::timeAsDouble() + seconds; Engine::Time::timeAsDouble() < end;) {
            run.harness.Step();
            const std::string text = rig->countText->text();
            ASSERT_GT(text.size(), 1u) << "at " << Engine::Time::timeAsDouble() << " s";
            shown.push_back(std::stoll(text.substr(1)));
        }
    };
    watch(0.25);
    SweepInto(5);
    meter().OnBtnClickRewardClaim();
    watch(2.5);
    EXPECT_EQ(shown.front(), 120);
    // Equal neighbours are allowed, since the line holds 120 for many frames before it climbs to
    // 600.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "counted up, never back to nothing";
    EXPECT_EQ(shown.back(), 600);
}

}  // namespace CompletedScreenTest
