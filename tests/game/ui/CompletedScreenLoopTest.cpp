/*
 * Plays one recorded input script through the whole game loop and checks that the coins counted up
 * on the completed screen are the coins written to data.json. The first test steps the game in
 * process, so LoopLog can collect events and Watch can read the screens after each frame. The
 * second passes the same script to Engine::Main as command-line arguments, and the third runs it
 * in a child process that is killed part way. The shared script and remote configuration make 600
 * coins and level index 1 the expected record in each run.
 */
#include "engine/app/Application.h"
#include "engine/core/AppOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "game/core/EventManager.h"
#include "game/ui/CompletedScreen.h"
#include "game/ui/LevelBar.h"
#include "game/ui/GameScreen.h"
#include "game/ui/TapToPlayScreen.h"
#include "tests/game/data/DataFolder.h"
#include "tests/game/ui/PayoutRun.h"
#include <gtest/gtest.h>
#include <map>
#include <csignal>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

using Corvane::Managers::EventManager;
using Corvane::Managers::EventPayload;
using Corvane::UI::CompletedScreen;
using Strings = std::vector<std::string>;

namespace CompletedScreenLoopTest {

// Boot, tap to play, play, complete by the debug button with 120 coins, claim while the indicator is
// over x5, count up, level 2, play, fail by the debug button, restart. The script runs with the remote
// debug flag on, for the debug buttons.
std::string Script() { return ::Test::FixtureDir("payout_loop") + "/input-script.json"; }
std::string RemoteConfig() { return ::Test::FixtureDir("payout_loop") + "/remote-config.json"; }
constexpr double kRunSeconds = 10.5;
// The 120 coins of the level times the x5 claim.
constexpr int64_t kPaid = 600;

// The level-loop events in the order raised, each with its level index.
struct LoopLog {
    // One listener object per event, because the payload carries the level index but not the
    // event's name. A payload that is null or has no index is logged as -1, so a normal entry
    // reads "PlayStart 0" and one without an index "PlayStart -1".
    struct Clock {
        void On(const EventPayload* params) {
            const auto index = params ? params->Get<int32_t>("levelindex") : std::nullopt;
            log->push_back(name + " " + std::to_string(index.value_or(-1)));
        }
        std::string name;
        Strings* log;
    };
    void Listen() {
        for (const char* name : {"PlayStart", "LevelCompleteStart", "LevelCompleteEnd", "LevelFailStart",
                                 "WaitPlayerActStart", "LevelClearStart"}) {
            // The listener is registered by address. A std::map keeps its elements in place while
            // later names are inserted, which a vector would not. Each Clock also points at this
            // object's events, so a LoopLog must not be copied or moved once it listens.
            clocks[name] = {name, &events};
            EventManager::StartListening(name, {&clocks[name], &Clock::On});
        }
    }
    std::map<std::string, Clock> clocks;
    Strings events;
};

// What the player saw: the completed screen's balance and count while it was shown, and the level bar of
// each tap-to-play and in-game screen as it opened.
struct Seen {
    std::string balance, earned, bonus;
    int32_t multiplier = 0;
    Strings levelBars;
    std::map<const void*, bool> shown;
};

// Adds the level bar's text on the frame a screen goes from hidden to shown, with the previous
// state kept per screen address. A screen that stays open for a hundred frames adds one entry, and
// opening it again adds another. A null screen counts as hidden.
template <class S>
void WatchLevelBar(Seen& seen, S* screen) {
    // Opened once its content is revealed: a screen may wait for the one before it to leave.
    const bool shown = screen && screen->m_State == S::State::Shown &&
                       screen->transform()->GetChild(0)->gameObject()->activeInHierarchy();
    if (shown && !seen.shown[screen]) {
        auto* bar = screen->gameObject()->template GetComponentInChildren<Corvane::Core::UI::LevelBar>();
        seen.levelBars.push_back(bar ? bar->m_LevelText->text() : "no level bar");
    }
    seen.shown[screen] = shown;
}

// Called after each frame. The completed screen's values are overwritten while it is shown, so
// after the run they hold what its last shown frame displayed, when the count-up is over.
void Watch(Seen& seen) {
    CompletedScreen* screen = CompletedScreen::Instance();
    if (screen && screen->m_State == CompletedScreen::State::Shown) {
        seen.balance = screen->m_CurrencyBar->m_CurrencyText->text();
        seen.earned = screen->m_RewardAnimator->m_CurrencyAmountText->text();
        seen.bonus = screen->m_ChanceMeter->m_BonusRewardText->text();
        seen.multiplier = screen->m_ChanceMeter->m_SelectedMultiplyValue;
    }
    WatchLevelBar(seen, Corvane::UI::TapToPlayScreen::Instance());
    WatchLevelBar(seen, Corvane::UI::GameScreen::Instance());
}

nlohmann::json SavedRecord(const DataTest::fs::path& folder) {
    // The parser throws on text that is not valid JSON, so an empty or half-written record fails
    // the test instead of comparing as zeros.
    return nlohmann::json::parse(DataTest::ReadFile(folder / "data.json"));
}

TEST(CompletedScreenLoop, ScriptedLoopBanksWhatTheCompletedScreenCountedUp) {
    DataTest::TempFolder folder;
    Engine::AppOptions options;
    options.remoteConfig = RemoteConfig();
    Engine::SetCurrentOptions(options);
    // Both are read after the harness is gone, and the registered listeners point into loop, so
    // they are declared outside the harness's block.
    LoopLog loop;
    Seen seen;
    {
        ::Test::Harness harness(VR_CONTENT_DIR, 1, folder.path.string());
        harness.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(Engine::LoadInputScript(Script())));
        Engine::SceneManager::LoadScene("Boot");
        harness.Step();
        // Listening starts after the boot scene's first frame, yet must be in place before the
        // first LevelClearStart, which opens the expected list.
        loop.Listen();
        while (Engine::Time::timeAsDouble() < kRunSeconds) {
            harness.Step();
            Watch(seen);
        }
        harness.runtime().Quit();
        using Events = std::vector<std::pair<std::string, int>>;
        // The restart ends the script in front of a tap-to-play screen that nobody taps, hence two
        // taps for three openings of that screen.
        EXPECT_EQ(PayoutTest::AnalyticsEvents(),
                  (Events{{"btn_taptoplay_tapped", 1}, {"btn_rewardcalim_tapped", 1}, {"btn_taptoplay_tapped", 2}}));
    }
    // The options are global to the process; clearing them keeps the remote configuration out of
    // later tests.
    Engine::SetCurrentOptions({});

    // The index moves from 0 to 1 between the end of the completed level and the next
    // LevelClearStart. Failing leaves it alone, so the restart clears level index 1 again.
    EXPECT_EQ(loop.events, (Strings{"LevelClearStart 0", "WaitPlayerActStart 0", "PlayStart 0", "LevelCompleteStart 0",
                                    "LevelCompleteEnd 0", "LevelClearStart 1", "WaitPlayerActStart 1", "PlayStart 1",
                                    "LevelFailStart 1", "LevelClearStart 1"}))
        << "the restarted level waits for its tap to play";
    EXPECT_EQ(seen.multiplier, 5) << "claimed over the x5 zone";
    EXPECT_EQ(seen.bonus, "+600");
    EXPECT_EQ(seen.earned, "$600");
    EXPECT_EQ(seen.balance, std::to_string(kPaid)) << "counted up from nothing by the claim";
    EXPECT_EQ(seen.levelBars, (Strings{"Level 1", "Level 1", "Level 2", "Level 2", "Level 2"}))
        << "every level's tap to play and play, then the restart's tap to play";

    const nlohmann::json saved = SavedRecord(folder.path);
    // Compared with the text the player saw rather than with kPaid, which ties the file to the
    // screen itself.
    EXPECT_EQ(saved["m_Currencies"]["m_Coin"]["m_Value"], std::stoll(seen.balance)) << "the file holds what was shown";
    EXPECT_EQ(saved["m_CurrentLevelIndex"], 1);
}

TEST(CompletedScreenLoop, TheSameScriptOnTheCommandLineSavesTheClaimedBalance) {
    DataTest::TempFolder folder;
    std::vector<std::string> args{"volleyrun", "--headless", "--seconds", std::to_string(kRunSeconds),
                                  "--data-dir", folder.path.string(), "--content-dir", VR_CONTENT_DIR,
                                  "--remote-config", RemoteConfig(), "--input-script", Script(),
                                  "--trace-events", "--log-level", "warning"};
    // The pointers refer to the strings inside args, so args must not grow or change from here
    // until Main returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // Event traces are written to standard error. They are captured both to search them and to
    // print them when an expectation fails.
    testing::internal::CaptureStderr();
    const int status = Engine::Main(static_cast<int>(argv.size()), argv.data());
    const std::string trace = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << trace;
    // A fail event at level index 1 shows that the script got past the first level, its claim and
    // the start of the second.
    EXPECT_NE(trace.find("event LevelFailStart {\"levelindex\":1}"), std::string::npos) << trace;
    EXPECT_EQ(SavedRecord(folder.path)["m_Currencies"]["m_Coin"]["m_Value"], kPaid);
}

// The banked level must be on disk before the next periodic save: a child plays the first level, is
// killed the moment the next level starts clearing, and leaves the file behind.
TEST(CompletedScreenLoop, AGameKilledRightAfterTheBankKeepsTheBankedLevel) {
    DataTest::TempFolder folder;
    // The child works on its own copy of memory, so nothing it logs or asserts reaches this
    // process. What comes back is the way it ended and the file in the folder, whose path both
    // share.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::AppOptions options;
        options.remoteConfig = RemoteConfig();
        Engine::SetCurrentOptions(options);
        ::Test::Harness harness(VR_CONTENT_DIR, 1, folder.path.string());
        harness.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(Engine::LoadInputScript(Script())));
        Engine::SceneManager::LoadScene("Boot");
        harness.Step();
        LoopLog loop;
        loop.Listen();
        // At most 1200 frames, 20 s at sixty a second and well beyond the script's 10.5 s. A child
        // that never reaches the second level leaves with code 3, which the parent can tell from a
        // kill.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            harness.Step();
            // SIGKILL cannot be caught, so no destructor, quit handler or later save runs.
            // Whatever the parent finds on disk was written before this moment.
            if (!loop.events.empty() && loop.events.back() == "LevelClearStart 1") ::raise(SIGKILL);
        }
        ::_exit(3);
    }
    // Waiting for the child's end comes first, so the record is not read while the child could
    // still be writing it.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child reached the second level";
    const nlohmann::json saved = SavedRecord(folder.path);
    EXPECT_EQ(saved["m_CurrentLevelIndex"], 1);
    EXPECT_EQ(saved["m_Currencies"]["m_Coin"]["m_Value"], kPaid);
}

}  // namespace CompletedScreenLoopTest
