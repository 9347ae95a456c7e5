/*
 * Checks the number a CurrencyBar shows: easing toward an amount that changes, jumping to it,
 * showing what an owner writes, and counting from one value to another. The fixture builds a bar
 * with the wanted data type and speed, sets the balance or the level's coins through PayoutRun,
 * and reads the label after each frame. Several tests also read Currency, because some operations
 * change it and others write the text alone.
 */
#include "engine/core/GameObject.h"
#include "game/ui/CurrencyBar.h"
#include "tests/game/ui/PayoutRun.h"
#include <gtest/gtest.h>

using Corvane::Data::Local::PlayerDataType;
using Corvane::Core::UI::CurrencyBar;
using Strings = std::vector<std::string>;

namespace CurrencyBarTest {

class CurrencyBarFixture : public testing::Test {
protected:
    // The object is inactive while the bar is wired, since the bar reads its amount on being
    // enabled. The label member is replaced on each call, so Shown follows the bar made last.
    CurrencyBar* MakeBar(PlayerDataType type, float speed, bool autoUpdate = true) {
        Engine::GameObject* go = Engine::GameObject::Create("CurrencyBar");
        go->SetActive(false);
        label = go->AddComponent<Engine::Text>();
        auto* bar = go->AddComponent<CurrencyBar>();
        bar->m_CurrencyText = label;
        bar->m_DataType = type;
        bar->m_IncreaseSpeed = speed;
        bar->m_AutoUpdate = autoUpdate;
        go->SetActive(true);
        return bar;
    }
    // The label after each of `frames` frames.
    Strings Shown(int frames) {
        Strings out;
        for (int i = 0; i < frames; ++i) {
            run.harness.Step();
            out.push_back(label->text());
        }
        return out;
    }

    PayoutTest::PayoutRun run;
    Engine::Text* label = nullptr;
};

TEST_F(CurrencyBarFixture, EasesUpOntoTheBalanceAndStays) {
    run.balance() = 100;
    CurrencyBar* bar = MakeBar(PlayerDataType::PersistentData, 0.5f);
    bar->Currency = 100;
    run.balance() = 200;
    // At speed 0.5 each frame closes half of what is left, and halves go toward the balance: from
    // 175 the gap is 25, so 12.5 is added and 188 shown.
    EXPECT_EQ(Shown(9), (Strings{"150", "175", "188", "194", "197", "199", "200", "200", "200"}));
    EXPECT_EQ(bar->Currency, 200);
}

TEST_F(CurrencyBarFixture, EasesDownOntoTheBalanceAndStays) {
    CurrencyBar* bar = MakeBar(PlayerDataType::PersistentData, 0.5f);
    bar->Currency = 200;
    run.balance() = 100;
    // Here halves go downward, again toward the balance: 125 less 12.5 is shown as 112.
    EXPECT_EQ(Shown(9), (Strings{"150", "125", "112", "106", "103", "101", "100", "100", "100"}));
}

// At slow speeds the eased step truncates to nothing before the balance is reached.
TEST_F(CurrencyBarFixture, ComesToRestOnTheExactBalanceAtAnySpeed) {
    struct Case {
        int64_t from, to;
        float speed;
    };
    // With 7 to go at speed 0.02 the first step is already 0.14, less than one coin. The last case
    // lies where neighbouring float values are 2048 apart, so a gap of 17 survives only if the
    // amounts are kept as integers.
    for (const Case c : {Case{0, 20, 0.1f}, Case{0, 30, 0.1f}, Case{0, 7, 0.02f}, Case{50, 3, 0.1f},
                         Case{25'000'000'000, 25'000'000'017, 0.1f}}) {
        CurrencyBar* bar = MakeBar(PlayerDataType::PersistentData, c.speed);
        bar->Currency = c.from;
        run.balance() = c.to;
        const Strings shown = Shown(600);
        EXPECT_EQ(shown.back(), std::to_string(c.to)) << c.from << " to " << c.to << " at " << c.speed;
        EXPECT_EQ(bar->Currency, c.to);
        // Removed so that the next case does not run beside a bar that is still following the
        // balance.
        Engine::Destroy(bar->gameObject());
    }
}

TEST_F(CurrencyBarFixture, FollowsTheAmountItsTypeSelects) {
    run.balance() = 500;
    run.levelCoins() = 40;
    CurrencyBar* level = MakeBar(PlayerDataType::TempData, 1, false);
    EXPECT_EQ(label->text(), "40") << "without automatic update the amount is shown when enabled";
    EXPECT_EQ(level->GetCurrency(), 40);
    // A Specific bar still answers with the balance when asked, although it does not put that
    // amount on its label by itself.
    EXPECT_EQ(MakeBar(PlayerDataType::Specific, 1)->GetCurrency(), 500);
    EXPECT_EQ(MakeBar(PlayerDataType::PersistentData, 1)->GetCurrency(), 500);
}

TEST_F(CurrencyBarFixture, SpecificBarShowsOnlyWhatItsOwnerWrites) {
    run.balance() = 900;
    CurrencyBar* bar = MakeBar(PlayerDataType::Specific, 0.5f);
    bar->SetCurrencyText(12);
    run.harness.Step(5);
    EXPECT_EQ(label->text(), "12");
    // Writing the text leaves Currency alone, so it stays at 0 and does not become 12 or 900.
    EXPECT_EQ(bar->Currency, 0);
}

TEST_F(CurrencyBarFixture, JumpsStraightToTheAmountWithoutEasing) {
    run.balance() = 4321;
    CurrencyBar* bar = MakeBar(PlayerDataType::Specific, 0.5f);
    // The single false argument asks for no easing; the call with two amounts in a later test is a
    // different overload, which starts a count-up.
    bar->UpdateCurrency(false);
    EXPECT_EQ(bar->Currency, 4321);
    EXPECT_EQ(label->text(), "4321");
}

TEST_F(CurrencyBarFixture, PrettyValueShowsTheShortForm) {
    CurrencyBar* bar = MakeBar(PlayerDataType::Specific, 1);
    bar->m_PrettyValue = true;
    bar->SetCurrencyText(1500);
    EXPECT_EQ(label->text(), "1.5K");
    bar->Currency = 2300000;
    EXPECT_EQ(bar->CurrencyPrettyValue().m_PrettyValue(), "2.3M");
}

// Each frame's label and the frame on which the count-up ended, counted from its start.
struct CountUp {
    Strings shown;
    int endFrame = -1;
};

// Waits for the count-up and then notes the frame. Both references must outlive the routine. It
// resumes inside a step, before the test's loop raises frames, so the number noted is that of the
// steps finished before it.
Engine::Routine Await(CurrencyBar* bar, int64_t from, int64_t to, int& frames, int& endFrame) {
    co_await bar->DOUpdate(from, to);
    endFrame = frames;
}

TEST_F(CurrencyBarFixture, CountUpReachesItsTargetInOneSecondAndHoldsIt) {
    run.harness.Step();  // a frame time to count with from the start
    CurrencyBar* bar = MakeBar(PlayerDataType::Specific, 1);
    CountUp up;
    int frames = 0;
    bar->StartRoutine(Await(bar, 100, 300, frames, up.endFrame));
    // Entry 0 is the label before any step, so entry n is the label after n frames and entry 30 is
    // half a second in.
    up.shown.push_back(label->text());
    while (up.endFrame < 0 && frames < 200) {
        run.harness.Step();
        ++frames;
        up.shown.push_back(label->text());
    }
    EXPECT_EQ(up.shown[0], "100");
    EXPECT_EQ(up.shown[30], "200") << "half way after half a second";
    // Frame 60, where the second is just complete, is left out of both loops, so rounding of the
    // frame times may decide it either way.
    for (int frame = 1; frame < 60; ++frame) EXPECT_LT(std::stoll(up.shown[frame]), 300) << "frame " << frame;
    for (int frame = 61; frame <= up.endFrame; ++frame) EXPECT_EQ(up.shown[frame], "300") << "frame " << frame;
    // Sixty frames of counting plus six of holding make 66.
    EXPECT_GE(up.endFrame, 66) << "it holds the target for a further tenth of a second";
    EXPECT_LE(up.endFrame, 67);
    EXPECT_EQ(bar->Currency, 0) << "the count-up writes the text only";

    // A count-up still running would overwrite this text on one of the next frames.
    label->SetText("moved on");
    run.harness.Step(3);
    EXPECT_EQ(label->text(), "moved on") << "it has ended";
}

TEST_F(CurrencyBarFixture, CountUpEndsExactlyOnItsTarget) {
    CurrencyBar* bar = MakeBar(PlayerDataType::Specific, 3);
    bar->UpdateCurrency(0, 1234567);
    // At speed 1 a count takes a full second; at speed 3 it must be over within this half second.
    run.harness.StepSeconds(0.5);
    EXPECT_EQ(label->text(), "1234567");
}

}  // namespace CurrencyBarTest
