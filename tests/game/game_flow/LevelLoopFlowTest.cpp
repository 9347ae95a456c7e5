/*
 * Drives the level loop through whole rounds and checks the states it passes, what it does with
 * coins and which analytics calls it makes. StartPlaying brings a freshly booted game to play by
 * setting the flags a player's input would set; the tests then call GameManager's complete,
 * finish, fail, next or restart methods and step until the loop announces a given state. The state
 * actions are reached through LevelLoopStateDB and changed in place, so a setting has to be
 * written before the loop gets to the state it concerns. The last test needs no game and checks
 * the loop count's rule alone.
 */
#include "engine/services/AnalyticsService.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/ActionNextLevel.h"
#include "game/game_flow/ActionWaitPlayerAct.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Corvane::Data::PlayerData;
using Corvane::LevelLoop::ActionNextLevel;
using Corvane::LevelLoop::ActionWaitPlayerAct;
using Corvane::LevelLoop::ActionWaitTapToPlay;
using Corvane::LevelLoop::LevelLoopStateDB;
using Corvane::Managers::GameManager;
using FlowTest::BootRun;

namespace LoopFlowTest {

// Gives the running loop's own action, so a field written through the reference takes effect in
// the game. A must be the action type that the named state really holds, as the cast result is
// dereferenced directly.
template <class A>
A& ActionOf(const char* state) {
    return *dynamic_cast<A*>(LevelLoopStateDB::Instance()->GetItem(state)->m_Action.Get());
}

// Analytics calls of one kind made since the run began, as "kind level".
std::vector<std::string> Reports(const char* kind) {
    // The level is the number in the analytics call, which counts from 1: playing level index 0
    // yields "level_started 1".
    std::vector<std::string> out;
    for (const auto& call : Engine::AnalyticsService::Calls())
        if (call["kind"] == kind) out.push_back(std::string(kind) + " " + call["level"].dump());
    return out;
}

// Through the tap and the wait for the player, up to play; the wait for the player is on here, whatever
// the shipped state says.
void StartPlaying(BootRun& run) {
    // Accepts a loop that has already gone past the tap state and is waiting for the player. A
    // failed ASSERT in a helper returns from the helper, not from the test that called it.
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart") || run.Heard("WaitPlayerActStart"));
    // Has to be set before the tap is passed. An inactive wait is entered and left in the same
    // frame as the tap, which would leave no frame in which to switch it on.
    ActionOf<ActionWaitPlayerAct>("WaitPlayerAct").m_IsActive = true;
    ActionOf<ActionWaitTapToPlay>("WaitTapToPlay").m_IsTapToPlayPassed = true;
    ASSERT_TRUE(run.StepUntilHeard("WaitPlayerActStart"));
    // Stands for the player's first act. The wait clears the flag again when it ends, so each
    // level needs a new one.
    run.game().m_IsPlayerAct = true;
    ASSERT_TRUE(run.StepUntilHeard("PlayStart"));
    ASSERT_EQ(run.game().m_State, GameManager::State::Playing);
}

std::vector<std::string> After(const BootRun& run, const std::string& event) {
    std::vector<std::string> out;
    bool seen = false;
    for (const std::string& e : run.events) {
        if (seen) out.push_back(e);
        seen = seen || e.rfind(event + " ", 0) == 0;
    }
    return out;
}

// One full round from play to the next level's wait for the player. The index moves inside the
// NextLevel state: its start still carries 0 and its end carries 1.
TEST(LevelLoop, ACompletedLevelBanksItsCoinsAndLeadsToTheNextLevel) {
    BootRun run;
    ActionOf<ActionWaitTapToPlay>("WaitTapToPlay").m_IsActiveEveryLoop = false;
    StartPlaying(run);
    // These coins belong to the level being played. Completing it moves them to the saved
    // currency, which is read as 70 further down.
    PlayerData::Instance()->IncreaseInGameCoin(70, "test", false, nullptr);
    // Forgets the boot and the way to play, so that the exact list below can begin with PlayEnd.
    run.ClearEvents();
    run.game().CompleteLevel();
    ASSERT_TRUE(run.StepUntilHeard("LevelCompleteStart"));
    EXPECT_EQ(run.game().m_LastLevelIndex, 0);
    EXPECT_EQ(run.game().m_State, GameManager::State::Completed);
    run.game().NextLevel();
    ASSERT_TRUE(run.StepUntilHeard("WaitPlayerActStart"));
    EXPECT_EQ(run.events, (std::vector<std::string>{
                              "PlayEnd {\"levelindex\":0}", "FinishStart {\"levelindex\":0}",
                              "FinishEnd {\"levelindex\":0}", "LevelCompleteStart {\"levelindex\":0}",
                              "LevelCompleteEnd {\"levelindex\":0}", "NextLevelStart {\"levelindex\":0}",
                              "NextLevelEnd {\"levelindex\":1}", "LevelClearStart {\"levelindex\":1}",
                              "LevelClearEnd {\"levelindex\":1}", "LevelSetupStart {\"levelindex\":1}",
                              "LevelSetupEnd {\"levelindex\":1}", "WaitPlayerActStart {\"levelindex\":1}"}));
    EXPECT_EQ(GameManager::m_CurrentLevelIndex(), 1);
    EXPECT_EQ(PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, 70);
    EXPECT_EQ(PlayerData::Instance()->m_Data->m_LevelLoopCount, 0);
    EXPECT_EQ(Reports("level_completed"), (std::vector<std::string>{"level_completed 1"}));
    // The second level is set up but not yet played at this point, so no start is reported for it.
    EXPECT_EQ(Reports("level_started"), (std::vector<std::string>{"level_started 1"}));
    EXPECT_EQ(run.LoadedScenes(), (std::vector<std::string>{"Boot", "UIScene", "Level02"}));
}

// The failed round goes from LevelFail straight to LevelClear. It skips the NextLevel state, which
// is why the index stays 0 and Level01 is loaded again.
TEST(LevelLoop, TheFailPathReportsTheFailureAndReplaysTheSameLevel) {
    BootRun run;
    ActionOf<ActionWaitTapToPlay>("WaitTapToPlay").m_IsActiveEveryLoop = false;
    StartPlaying(run);
    PlayerData::Instance()->IncreaseInGameCoin(70, "test", false, nullptr);
    run.ClearEvents();
    // The game screen's fail button: finishing, then failed, in one call.
    run.game().FinishLevel();
    run.game().FailLevel();
    ASSERT_TRUE(run.StepUntilHeard("LevelFailStart"));
    EXPECT_EQ(Reports("level_failed"), (std::vector<std::string>{"level_failed 1"}));
    EXPECT_EQ(run.game().m_State, GameManager::State::Failed);
    run.game().RestartLevel();
    ASSERT_TRUE(run.StepUntilHeard("WaitPlayerActStart"));
    EXPECT_EQ(run.Names(), (std::vector<std::string>{"PlayEnd", "FinishStart", "FinishEnd", "LevelFailStart",
                                                     "LevelFailEnd", "LevelClearStart", "LevelClearEnd",
                                                     "LevelSetupStart", "LevelSetupEnd", "WaitPlayerActStart"}));
    EXPECT_EQ(GameManager::m_CurrentLevelIndex(), 0);
    EXPECT_EQ(run.events.back(), "WaitPlayerActStart {\"levelindex\":0}");
    EXPECT_EQ(PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, 0) << "the level's coins are dropped";
    EXPECT_EQ(run.LoadedScenes(), (std::vector<std::string>{"Boot", "UIScene", "Level01"}));
    EXPECT_TRUE(Reports("level_completed").empty());
}

// A single frame is enough to leave play and enter Finish. Where Finish leads depends on the
// outcome: after CompleteLevel its next state is LevelComplete, while a failure leads it to
// LevelFail.
TEST(LevelLoop, CompleteLevelEndsPlayAtItsNextCheckAndFinishPassesAtOnce) {
    BootRun run;
    StartPlaying(run);
    run.game().CompleteLevel();
    run.Step();
    ASSERT_TRUE(run.Heard("PlayEnd"));
    EXPECT_EQ(run.MomentOf("PlayEnd").frame, run.MomentOf("FinishStart").frame);
    EXPECT_EQ(LevelLoopStateDB::Instance()->GetItem("Finish")->m_NextState.Get(),
              LevelLoopStateDB::Instance()->GetItem("LevelComplete"));
}

// The first level waits for the tap either way. The setting decides whether the passed flag is
// reset for the next level, which brings the tap state back, or stays set, which leads directly to
// the wait for the player.
TEST(LevelLoop, WithoutTheTapInEveryLoopLaterLevelsSkipTheTapState) {
    for (bool everyLoop : {false, true}) {
        BootRun run;
        run.Step();
        ActionOf<ActionWaitTapToPlay>("WaitTapToPlay").m_IsActiveEveryLoop = everyLoop;
        StartPlaying(run);
        run.game().CompleteLevel();
        ASSERT_TRUE(run.StepUntilHeard("LevelCompleteStart"));
        run.game().NextLevel();
        // The first level's own WaitTapToPlayStart would otherwise still count as heard and hide
        // the difference between the two settings.
        run.ClearEvents();
        ASSERT_TRUE(run.StepUntilHeard("LevelSetupEnd"));
        // Gives the loop time to enter the state after the setup, so that a state not heard by now
        // was really skipped.
        run.Step(30);
        EXPECT_EQ(run.Heard("WaitTapToPlayStart"), everyLoop) << "every loop " << everyLoop;
        EXPECT_EQ(run.Heard("WaitPlayerActStart"), !everyLoop) << "every loop " << everyLoop;
        EXPECT_EQ(ActionOf<ActionWaitTapToPlay>("WaitTapToPlay").m_IsTapToPlayPassed, !everyLoop);
    }
}

// Leaving the tap state, both events of the inactive wait and the start of play share one frame.
TEST(LevelLoop, AnInactiveWaitForThePlayerPassesInTheSameFrame) {
    BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    ActionOf<ActionWaitPlayerAct>("WaitPlayerAct").m_IsActive = false;
    ActionOf<ActionWaitTapToPlay>("WaitTapToPlay").m_IsTapToPlayPassed = true;
    ASSERT_TRUE(run.StepUntilHeard("PlayStart"));
    const uint64_t frame = run.MomentOf("WaitTapToPlayEnd").frame;
    for (const char* e : {"WaitPlayerActStart", "WaitPlayerActEnd", "PlayStart"})
        EXPECT_EQ(run.MomentOf(e).frame, frame) << e;
    // PlayStart is announced before the state changes to Playing. The inactive wait never set its
    // own state either, so a listener to PlayStart still sees WaitingTapToPlay.
    EXPECT_EQ(run.MomentOf("PlayStart").state, GameManager::State::WaitingTapToPlay);
    EXPECT_EQ(run.game().m_State, GameManager::State::Playing);
}

TEST(LevelLoop, TheWaitForThePlayerConsumesItsFlag) {
    BootRun run;
    StartPlaying(run);
    EXPECT_FALSE(run.game().m_IsPlayerAct);
    // The end event comes while the state is still the old one, so listeners can tell which phase
    // is closing.
    EXPECT_EQ(run.MomentOf("WaitPlayerActEnd").state, GameManager::State::WaitingPlayerAct);
}

// The first rise comes at the number of levels in the order, the second one loop part later and
// the following ones a whole order apart. For ten levels looping from 3 the loop part has 8
// levels, giving 10, 18, 28, 38 and 48; for four looping from 2 it has 3, giving 4, 7, 11, 15 and
// 19.
TEST(LevelLoop, TheLoopCountRisesAtTheIndicesItsRuleNames) {
    struct Case {
        int origins, loopStart;
        std::vector<int> rises;
    };
    for (const Case& c : {Case{10, 3, {10, 18, 28, 38, 48}}, Case{10, 1, {10, 20, 30, 40, 50}},
                          Case{4, 2, {4, 7, 11, 15, 19}}}) {
        int count = 0;
        std::vector<int> rises;
        // Visits each index in turn and passes the previous count back in, as consecutive levels
        // would. A rise at an index that is not listed is caught as well as a missing one.
        for (int index = 1; index <= c.rises.back(); ++index) {
            const int next = ActionNextLevel::NextLoopCount(index, c.origins, c.loopStart, count);
            if (next != count) rises.push_back(index);
            count = next;
        }
        EXPECT_EQ(rises, c.rises) << c.origins << " levels looping from " << c.loopStart;
    }
}

}  // namespace LoopFlowTest
