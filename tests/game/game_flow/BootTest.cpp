/*
 * Boots the whole game headless and checks what stands once it waits for the first tap: the loaded
 * scenes, the level order, the periodic saves and the money chart. The tests build a BootRun and
 * step it until an event, a condition or a time is reached, then compare the recorded events, the
 * harness log or the live game objects. The level, save and debug tests change the running game
 * through RemoteVariables and GameManager's static accessors, so they do it after at least one
 * frame has run. Level numbers in scene names count from 1, while level indices count from 0.
 */
#include "game/data/RemoteVariables.h"
#include "tests/game/game_flow/BootRun.h"
#include <algorithm>
#include <gtest/gtest.h>

using Corvane::Data::RemoteVariables;
using Corvane::Managers::GameManager;
using FlowTest::BootRun;

namespace BootTest {

// The order matters, as this is compared with the recorded names as a whole. The last entry is the
// event at which the tests stop stepping.
const std::vector<std::string> kFirstLevelEvents = {"LevelClearStart", "LevelClearEnd", "LevelSetupStart",
                                                     "LevelSetupEnd", "WaitTapToPlayStart"};

// One frame leaves the game in Initializing with the other scenes still to come. Given Boot alone,
// the game adds UIScene and Level01 itself and makes the level, not Boot, the active scene.
TEST(GameManagerBoot, FromTheBootSceneAloneLoadsTheInterfaceAndStartsAtTheFirstState) {
    BootRun run;
    run.Step();
    EXPECT_EQ(run.game().m_State, GameManager::State::Initializing);
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    EXPECT_EQ(run.game().m_DebugSceneName, "");
    EXPECT_EQ(run.Names(), kFirstLevelEvents);
    // The payload is searched for as text, so a state announced with another index, or with a null
    // payload, fails here and prints the whole event.
    for (const std::string& e : run.events) EXPECT_NE(e.find(R"({"levelindex":0})"), std::string::npos) << e;
    EXPECT_EQ(run.LoadedScenes(), (std::vector<std::string>{"Boot", "UIScene", "Level01"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Level01");
    EXPECT_EQ(run.game().m_State, GameManager::State::WaitingTapToPlay);
    EXPECT_EQ(run.game().m_LevelLoadProgression, 1.0f) << "the load reported its progress to the end";
}

// Starts with an interface and a level already open. The boot notes the open level's name, unloads
// both scenes and loads the interface anew before the level it has chosen.
TEST(GameManagerBoot, WithTheInterfaceAndALevelOpenRemembersTheLevelAndReloadsTheInterface) {
    BootRun run({"Boot", "UIScene", "Level07"});
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    EXPECT_EQ(run.game().m_DebugSceneName, "Level07");
    std::vector<std::string> sceneLines;
    // Keeps the log lines that begin with "scene ", so the comparison covers the exact order of
    // loads and unloads and ignores other messages.
    for (const auto& line : run.h.log())
        if (line.condition.rfind("scene ", 0) == 0) sceneLines.push_back(line.condition);
    EXPECT_EQ(sceneLines, (std::vector<std::string>{"scene loaded Boot", "scene loaded UIScene", "scene loaded Level07",
                                                    "scene unloaded UIScene", "scene unloaded Level07",
                                                    "scene loaded UIScene", "scene loaded Level01"}));
    // Debug mode is off, so the level comes from the list, not from the remembered scene.
    EXPECT_EQ(run.LoadedScenes(), (std::vector<std::string>{"Boot", "UIScene", "Level01"}));
}

// The same three scenes as in the test before, but the switch makes the boot choose Level07, the
// remembered scene, where it otherwise takes Level01 from the list.
TEST(GameManagerBoot, InDebugModeTheRememberedLevelIsPlayed) {
    BootRun run({"Boot", "UIScene", "Level07"});
    // The boot has taken the remote records in its first frame; the switch is set after that.
    run.Step();
    RemoteVariables::Instance()->m_Parameters.m_IsDebug = true;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    EXPECT_EQ(run.LoadedScenes(), (std::vector<std::string>{"Boot", "UIScene", "Level07"}));
}

// The shipped level scenes by number: "Level01" …
std::string Level(int number) { return (number < 10 ? "Level0" : "Level") + std::to_string(number); }
// Counts from 1 to count inclusive, so index i of the result names level i + 1. A count of 0 gives
// an empty list.
std::vector<std::string> Levels(int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(Level(i));
    return out;
}

// A game booted up to its first tap, whose level list can then be rebuilt with other inputs. The
// boot has registered its own list by then, so Register replaces it rather than competing with it.
struct LevelList {
    // EXPECT rather than ASSERT, since GoogleTest's fatal assertions return from the function and
    // cannot be used in a constructor.
    LevelList() { EXPECT_TRUE(run.StepUntilHeard("WaitTapToPlayStart")); }
    // Both inputs have to be in place before RegisterLevels builds the list from them. The order
    // is written back without its unplayable names, so m_OriginLevels may be shorter, or a
    // different list, after the call. The returned game lives no longer than this object's run.
    GameManager& Register(std::vector<std::string> origin, int loopStart) {
        GameManager::m_OriginLevels() = std::move(origin);
        RemoteVariables::Instance()->m_Parameters.m_StartLoopLevel = loopStart;
        run.game().RegisterLevels();
        return run.game();
    }
    BootRun run;
};

// The list is the order once, then the part from the loop start to the end a hundred times. Four
// levels looping from 2 give 4 + 3 * 100 = 304 entries, and ten looping from 3 give 10 + 8 * 100 =
// 810. Index 303 is (303 - 4) % 3 = 2 places after level 2, so level 4.
TEST(GameManagerLevels, RepeatsTheLoopPartAHundredTimesAfterTheOrder) {
    LevelList list;
    GameManager& game = list.Register(Levels(4), 2);
    EXPECT_EQ(game.m_Levels.size(), 304u);
    const std::vector<std::pair<int, int>> four = {{0, 1}, {3, 4}, {4, 2}, {6, 4}, {7, 2}, {303, 4}};
    for (const auto& [index, level] : four) EXPECT_EQ(game.GetLevel(index), Level(level)) << "index " << index;

    list.Register(Levels(10), 3);
    EXPECT_EQ(game.m_Levels.size(), 810u);
    const std::vector<std::pair<int, int>> tens = {{9, 10}, {10, 3}, {17, 10}, {18, 3}, {809, 10}};
    for (const auto& [index, level] : tens) EXPECT_EQ(game.GetLevel(index), Level(level)) << "index " << index;
}

// An index beyond the 304 stored entries continues the cycle without a seam: 303 is level 4, so
// 304 is level 2 again.
TEST(GameManagerLevels, PastTheListTheRepetitionGoesOn) {
    LevelList list;
    GameManager& game = list.Register(Levels(4), 2);
    const std::vector<std::pair<int, int>> beyond = {{304, 2}, {305, 3}, {306, 4}, {307, 2}};
    for (const auto& [index, level] : beyond) EXPECT_EQ(game.GetLevel(index), Level(level)) << "index " << index;
    // The expected level follows from the index alone. For 2000000000 the remainder of 1999999996
    // by 3 is 1, which gives level 3.
    for (int index : {1000, 100000, 2000000000})
        EXPECT_EQ(game.GetLevel(index), Level(2 + (index - 4) % 3)) << "index " << index;
}

// Starts below 1 become 1 and starts above the order's length become its last level. Start 0 thus
// repeats all four levels, for 404 entries, and start 9 repeats level 4 alone, for 104. Index 4 is
// the first entry after the order, so it shows the corrected start directly.
TEST(GameManagerLevels, ALoopStartOutsideTheOrderIsKeptWithinIt) {
    LevelList list;
    for (auto [start, kept] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{5, 4}, std::pair{9, 4}}) {
        GameManager& game = list.Register(Levels(4), start);
        EXPECT_EQ(game.LoopStartLevel(), kept) << "start " << start;
        EXPECT_EQ(game.GetLevel(4), Level(kept)) << "start " << start;
        EXPECT_EQ(game.m_Levels.size(), 4u + 100u * (5u - static_cast<size_t>(kept))) << "start " << start;
    }
    EXPECT_TRUE(list.run.h.Logged("[GameManager] m_StartLoopLevel 9 is outside the level order; the loop starts at level 4"));
}

// The built-in order has ten levels, so index 10 is the first repeated entry and names the loop
// start, level 3.
TEST(GameManagerLevels, AnEmptyOrderFallsBackToTheBuiltInOneWithAWarning) {
    LevelList list;
    GameManager& game = list.Register({}, 3);
    EXPECT_EQ(game.GetLevel(0), "Level01");
    EXPECT_EQ(game.GetLevel(10), "Level03");
    EXPECT_EQ(GameManager::m_OriginLevels().size(), 10u);
    EXPECT_TRUE(list.run.h.Logged("[GameManager] The level order has no playable level; the built-in order is played"));
}

// Unknown names are dropped before the loop start is applied. With start 2, index 3 is the second
// kept level, Level02, although the second name given was "Nowhere". A path that leads to a real
// scene file is refused too, because it is not a scene's name.
TEST(GameManagerLevels, NamesWithoutASceneAreLeftOutAndReportedOnceEach) {
    LevelList list;
    // Drops what the boot logged, so that the warnings collected below come from this
    // registration.
    list.run.h.ClearLog();
    GameManager& game = list.Register({"Level01", "Nowhere", "Level02", "Nowhere", "../scenes/Level03", "Level03"}, 2);
    EXPECT_EQ(GameManager::m_OriginLevels(), (std::vector<std::string>{"Level01", "Level02", "Level03"}));
    EXPECT_EQ(game.GetLevel(3), "Level02") << "the loop start counts in the kept order";
    std::vector<std::string> warnings;
    for (const auto& line : list.run.h.log())
        if (line.type == Engine::LogType::Warning) warnings.push_back(line.condition);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "[GameManager] The level order names \"Nowhere\", which is not a scene; it is left out",
                            "[GameManager] The level order names \"../scenes/Level03\", which is not a scene; it is left out"}));

    list.Register({"Nowhere"}, 3);
    EXPECT_EQ(game.GetLevel(0), "Level01") << "none left: the built-in order";
    EXPECT_EQ(GameManager::m_OriginLevels().size(), 10u);
}

// Counts saves by their log line, which must begin with this text, double space included.
// Rewording the message in the game would make the count 0.
int Saves(const BootRun& run) {
    return static_cast<int>(std::count_if(run.h.log().begin(), run.h.log().end(), [](const Test::LogLine& l) {
        return l.condition.rfind("[PlayerData]  Player Data Saved", 0) == 0;
    }));
}

// No save has happened at 59.9 s and one has at 60.1 s, which brackets the 60 s period. Quitting
// then adds a save of its own, whatever time is left in the period.
TEST(GameManagerSaving, SavesEverySavePeriodOfScaledTimeAndOnQuit) {
    BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    // Nothing moves while the game waits for the tap: most of the minute passes in quarter-second frames.
    while (Engine::Time::unscaledTimeAsDouble() < 58) run.h.Step(1, 0.25f);
    // Steps the exact remainder up to 59.9 s, since the coarse frames before it may end a little
    // past 58 s.
    run.h.StepSeconds(59.9 - Engine::Time::unscaledTimeAsDouble());
    EXPECT_EQ(Saves(run), 0) << "level changes and loading do not save";
    run.h.StepSeconds(0.2);
    EXPECT_EQ(Saves(run), 1);
    run.h.runtime().Quit();
    EXPECT_EQ(Saves(run), 2);
}

TEST(GameManagerSaving, TheSavePeriodIsTheRemoteParameterInScaledTime) {
    BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    GameManager::m_SavePeriod(2);
    EXPECT_EQ(RemoteVariables::Instance()->m_Parameters.m_SavePeriod, 2.0f);
    // Stops in the frame of the first save, so the waits below are measured from there: 1.9 s is
    // too short for another save, 2.1 s is enough.
    ASSERT_TRUE(run.StepUntil([&] { return Saves(run) == 1; }, 150));
    run.h.StepSeconds(1.9);
    EXPECT_EQ(Saves(run), 1);
    run.h.StepSeconds(0.2);
    EXPECT_EQ(Saves(run), 2);
    // At half speed the next 2 s of game time take 4 s.
    Engine::Time::SetTimeScale(0.5f);
    // About 0.1 s of the period has already passed. 3.7 s at half speed add 1.85 s, which makes
    // 1.95 s and no save; the next 0.4 s add 0.2 s and cross the 2 s.
    run.h.StepSeconds(3.7);
    EXPECT_EQ(Saves(run), 2);
    run.h.StepSeconds(0.4);
    EXPECT_EQ(Saves(run), 3);
}

// In 25 s the chart gets points at 10 s and 20 s after its two opening keys at 0 and 0.5. The
// later two are compared with a tolerance, because a point can be added only when a frame runs.
TEST(GameManagerEconomy, AddsAChartPointEveryUpdateFrequency) {
    BootRun run;
    run.h.StepSeconds(25);
    const auto& chart = Corvane::Data::LocalVariables::Instance()->m_EarnedMoneyChart;
    std::vector<float> times;
    for (const auto& key : chart.keys) times.push_back(key.time);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(times[0], 0.0f);
    EXPECT_EQ(times[1], 0.5f);
    EXPECT_NEAR(times[2], 10.0f, 0.02f);
    EXPECT_NEAR(times[3], 20.0f, 0.02f);
}

}  // namespace BootTest
