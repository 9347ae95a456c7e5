#include "game/core/LevelLoopStateDB.h"
#include "game/game_flow/ActionWaitPlayerAct.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/ui/AdsScreen.h"
#include "game/ui/GameScreen.h"
#include "game/ui/TapToPlayScreen.h"
#include "game/ui/WaitPlayerActScreen.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

namespace ScreenHandOverTest {

template <class S>
bool ContentShown() {
    S* screen = S::Instance();
    return screen && screen->transform()->GetChild(0)->gameObject()->activeInHierarchy();
}

// From the tap to play through the wait for the player into play, the leaving screen is gone before the
// next one appears: two screens' labels are never drawn over each other.
TEST(ScreenHandOver, OneFlowScreenIsShownAtATime) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    auto& states = *Corvane::LevelLoop::LevelLoopStateDB::Instance();
    dynamic_cast<Corvane::LevelLoop::ActionWaitPlayerAct&>(*states.GetItem("WaitPlayerAct")->m_Action).m_IsActive = true;
    run.Step(30);
    ASSERT_TRUE(ContentShown<Corvane::UI::TapToPlayScreen>());
    dynamic_cast<Corvane::LevelLoop::ActionWaitTapToPlay&>(*states.GetItem("WaitTapToPlay")->m_Action).m_IsTapToPlayPassed =
        true;
    bool waitShown = false, gameShown = false;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 60) run.game().m_IsPlayerAct = true;
        run.Step();
        const int shown = ContentShown<Corvane::UI::TapToPlayScreen>() + ContentShown<Corvane::UI::WaitPlayerActScreen>() +
                          ContentShown<Corvane::UI::GameScreen>();
        EXPECT_LE(shown, 1) << "frame " << frame;
        waitShown = waitShown || ContentShown<Corvane::UI::WaitPlayerActScreen>();
        gameShown = gameShown || ContentShown<Corvane::UI::GameScreen>();
    }
    EXPECT_TRUE(waitShown && gameShown) << "both screens came in the end";
}

// The game has no ads service, so there is no banner for the strip to make room for.
TEST(ScreenHandOver, TheShippedGameShowsNoBannerStrip) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    Engine::GameObject* banner = Corvane::UI::AdsScreen::Instance()->m_BannerLine.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeInHierarchy());
}

}  // namespace ScreenHandOverTest
