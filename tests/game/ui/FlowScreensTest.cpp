/*
 * Drives the flow screens of a fixture scene and checks how they react. FlowRun loads the scene
 * and steps one frame; the tests then raise bus events or call button handlers directly, and read
 * the outcome from the screens' state, the game manager, the player data or the recorded analytics
 * calls. The screens come with the loaded scene, so a FlowRun has to exist before a screen's
 * Instance() is used. The game manager is disabled, so its fields change here through the tests
 * and the handlers they call.
 */
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Slider.h"
#include "game/core/EventManager.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/ActionPlay.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/game_flow/GameManager.h"
#include "game/ui/AdsScreen.h"
#include "game/ui/FailedScreen.h"
#include "game/ui/GameScreen.h"
#include "game/ui/SplashScreen.h"
#include "game/ui/TapToPlayScreen.h"
#include "game/ui/WaitPlayerActScreen.h"
#include "tests/game/ui/PlayCounter.h"
#include "tests/harness/Harness.h"
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace FlowScreensTest {

using Corvane::Core::UI::ScreenState;
using Corvane::Managers::EventManager;
using Corvane::Managers::EventPayload;
using Corvane::Managers::GameManager;
using namespace Corvane::UI;

// The flow fixture loaded, with a game manager that never boots (its start hook is off).
struct FlowRun {
    // The manager is disabled before the first step, since that step is where its start hook would
    // otherwise run. The same step lets the scene's screens start, which the tests count on: the
    // splash has already played its hide once when the constructor returns.
    FlowRun() {
        Engine::SceneManager::LoadScene("Flow");
        game = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        game->SetEnabled(false);
        harness.Step();
    }
    void Raise(const char* name) { EventManager::TriggerEvent(name, EventPayload{{"levelindex", 0}}); }
    Corvane::Data::Local::GameData& data() { return *Corvane::Data::PlayerData::Instance()->m_Data; }

    Test::Harness harness{Test::FixtureDir("screens")};
    GameManager* game = nullptr;
};

struct SplashView {
    // Looked up once when the view is built, so a view must be made after its FlowRun and not be
    // kept for the next one.
    SplashScreen* splash = SplashScreen::Instance();
    int shows() const { return UiTest::PlaysOf(*splash->m_ShowFeedback->gameObject()); }
    int hides() const { return UiTest::PlaysOf(*splash->m_HideFeedback->gameObject()); }
};

TEST(SplashScreen, ShowsForEveryLoadOrOnlyTheFirstWhileEveryLevelSetupEndHidesIt) {
    struct Case {
        bool showEveryLoad;
        // Both rows expect 3 hides: one at the start and one for each of the two LevelSetupEnd
        // events, the second of which plays even when the splash is already hidden.
        int shows, hides;  // after two loads, the start's hide included
        ScreenState secondLoad;
    } cases[] = {
        {true, 2, 3, ScreenState::Shown},
        {false, 1, 3, ScreenState::Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showEveryLoad);
        FlowRun run;
        SplashView view;
        view.splash->m_ShowEveryLoad = c.showEveryLoad;
        ASSERT_EQ(view.hides(), 1);
        run.Raise("LevelClearStart");
        EXPECT_EQ(view.splash->m_State, ScreenState::Shown);
        run.Raise("LevelSetupEnd");
        EXPECT_EQ(view.splash->m_State, ScreenState::Hidden);
        run.Raise("LevelClearStart");
        EXPECT_EQ(view.splash->m_State, c.secondLoad);
        run.Raise("LevelSetupEnd");
        EXPECT_EQ(view.splash->m_State, ScreenState::Hidden);
        EXPECT_EQ(view.shows(), c.shows);
        EXPECT_EQ(view.hides(), c.hides);
        // The counter follows real shows and not load events: with m_ShowEveryLoad off, two loads
        // leave it at 1.
        EXPECT_EQ(view.splash->m_ShowCount, c.shows);
    }
}

TEST(SplashScreen, TheBarFollowsTheLevelLoad) {
    FlowRun run;
    // The progress is written straight into the disabled manager, and one step is enough for the
    // slider to take it over.
    run.game->m_LevelLoadProgression = 0.4f;
    run.harness.Step();
    EXPECT_FLOAT_EQ(SplashScreen::Instance()->m_LoadingSlider->value(), 0.4f);
    run.game->m_LevelLoadProgression = 1;
    run.harness.Step();
    EXPECT_FLOAT_EQ(SplashScreen::Instance()->m_LoadingSlider->value(), 1);
}

TEST(TapToPlayScreen, APressReportsTheTapAndPassesOnlyATapToPlayAction) {
    FlowRun run;
    // The index counts from zero while analytics report levels from one, so index 4 is expected as
    // level 5 below.
    run.data().m_CurrentLevelIndex = 4;
    auto* state = Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay");
    auto* tap = Engine::AssetDatabase::Load<Corvane::LevelLoop::ActionWaitTapToPlay>("Loop/TapAction");
    auto* play = Engine::AssetDatabase::Load<Corvane::LevelLoop::ActionPlay>("Loop/PlayAction");
    ASSERT_TRUE(state && tap && play);
    struct Case {
        // Null is a case of its own: the tap is still reported, but nothing is passed and no
        // action is put in its place.
        Corvane::Core::LevelLoop::StateAction* action;
        bool passed;
    } cases[] = {{play, false}, {nullptr, false}, {tap, true}};
    for (const Case& c : cases) {
        // Reset because the same asset serves all three rounds. Its flag is checked even when
        // another action is in place, which shows that the press acts on the state's current
        // action and does not go looking for the tap action.
        tap->m_IsTapToPlayPassed = false;
        state->m_Action = c.action;
        const size_t before = Engine::AnalyticsService::Calls().size();
        TapToPlayScreen::Instance()->OnClickPlayBtn();
        const auto& calls = Engine::AnalyticsService::Calls();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back()["kind"], "event");
        EXPECT_EQ(calls.back()["name"], "btn_taptoplay_tapped");
        EXPECT_EQ(calls.back()["level"], 5);
        EXPECT_EQ(tap->m_IsTapToPlayPassed, c.passed);
        EXPECT_EQ(state->m_Action.Get(), c.action);
    }
}

TEST(FlowScreens, EachScreenFollowsTheStartAndEndOfItsState) {
    struct Case {
        const char* state;
        // A function and not a value, because the table is filled before FlowRun loads the scene
        // and the state must be read anew after each event.
        std::function<ScreenState()> screen;
    } cases[] = {
        {"WaitTapToPlay", [] { return TapToPlayScreen::Instance()->m_State; }},
        {"WaitPlayerAct", [] { return WaitPlayerActScreen::Instance()->m_State; }},
        {"Play", [] { return GameScreen::Instance()->m_State; }},
        {"LevelFail", [] { return FailedScreen::Instance()->m_State; }},
    };
    FlowRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(c.screen(), ScreenState::Hidden);
        run.Raise((std::string(c.state) + "Start").c_str());
        EXPECT_EQ(c.screen(), ScreenState::Shown);
        run.Raise((std::string(c.state) + "End").c_str());
        EXPECT_EQ(c.screen(), ScreenState::Hidden);
    }
}

TEST(FlowScreens, ButtonsMoveTheGameOn) {
    using State = GameManager::State;
    struct Case {
        const char* button;
        std::function<void()> press;
        State state;
    } cases[] = {
        {"finish", [] { GameScreen::Instance()->OnClickFinishLevel(); }, State::Finishing},
        {"complete", [] { GameScreen::Instance()->OnClickCompleteLevel(); }, State::Completed},
        {"fail", [] { GameScreen::Instance()->OnClickFailLevel(); }, State::Failed},
        {"restart", [] { FailedScreen::Instance()->OnClickRestartBtn(); }, State::RestartLevel},
    };
    FlowRun run;
    for (const Case& c : cases) {
        // Put back to Playing so that each press starts from the same state and no case passes on
        // what the one before left behind.
        run.game->m_State = State::Playing;
        c.press();
        EXPECT_EQ(run.game->m_State, c.state) << c.button;
    }
    EXPECT_FALSE(run.game->m_IsPlayerAct);
    WaitPlayerActScreen::Instance()->OnClickPlayBtn();
    EXPECT_TRUE(run.game->m_IsPlayerAct);
}

TEST(GameScreen, DebugCoinButtonsChangeTheLevelsCoins) {
    FlowRun run;
    // A reference to the live value, so the checks see what the buttons did. The numbers fit a
    // start of 0 and steps of 10: 0, 10, 20, then back to 10.
    int64_t& coins = run.data().m_InGameCurrencies.m_Coin.m_Value;
    GameScreen::Instance()->OnClickIncreaseCoin();
    GameScreen::Instance()->OnClickIncreaseCoin();
    EXPECT_EQ(coins, 20);
    GameScreen::Instance()->OnClickDecreaseCoin();
    EXPECT_EQ(coins, 10);
    const auto& last = Engine::AnalyticsService::Calls().back();
    EXPECT_EQ(last["amount"], -10);
    EXPECT_EQ(last["source"], "debug_console");
}

TEST(GameScreen, CollectedMoneyBurstsOnlyWithTheInterfaceEffect) {
    FlowRun run;
    Engine::UiParticleEmitter* burst = GameScreen::Instance()->m_MoneyParticle.Get();
    Engine::Transform* from = Engine::GameObject::Create("Pickup")->transform();
    EventManager::TriggerEvent("OnCollectMoney", EventPayload{{"_amount", 5}, {"_isUIEffectActive", false},
                                                              {"_uiEffectStartTransform", from}});
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_FALSE(burst->constraint);
    EventManager::TriggerEvent("OnCollectMoney", EventPayload{{"_amount", 5}, {"_isUIEffectActive", true},
                                                              {"_uiEffectStartTransform", from}});
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->constraint.Get(), from);
    EXPECT_TRUE(burst->followConstraint);
    // A start that is not a transform leaves the burst where it is.
    EventManager::TriggerEvent("OnCollectMoney", EventPayload{{"_amount", 5}, {"_isUIEffectActive", true},
                                                              {"_uiEffectStartTransform", 3}});
    // The event before had set the constraint, so finding it empty shows that it was cleared, not
    // merely never set.
    EXPECT_FALSE(burst->constraint);
}

TEST(AdsScreen, ItsContentShowsWhileTheScreenStaysHiddenAndTheBannerFollowsTheAdsManager) {
    FlowRun run;
    AdsScreen* ads = AdsScreen::Instance();
    EXPECT_EQ(ads->m_State, ScreenState::Hidden);
    EXPECT_TRUE(ads->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(ads->m_BannerLine->activeSelf());  // the fixture's ads manager has adverts off
}

TEST(RewardedStatePopUp, HidesItselfItsDelayAfterEachShow) {
    FlowRun run;
    RewardedStatePopUp* popup = AdsScreen::Instance()->m_RewardStatePopup.Get();
    Engine::GameObject* container = popup->m_Container.Get();
    for (int round = 0; round < 2; ++round) {
        popup->Show();
        EXPECT_TRUE(container->activeSelf());
        // The two steps bracket the delay between 1.4 and 1.6 seconds without tying the test to an
        // exact frame. The second round shows that the delay starts over with a new Show().
        run.harness.StepSeconds(1.4);
        EXPECT_TRUE(container->activeSelf()) << round;
        run.harness.StepSeconds(0.2);
        EXPECT_FALSE(container->activeSelf()) << round;
    }
}

}  // namespace FlowScreensTest
