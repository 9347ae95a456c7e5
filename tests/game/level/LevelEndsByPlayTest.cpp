/*
 * Boots the game into each of ten levels and plays it to the end with a single scripted tap.
 * LevelRun writes the save, steps until the game waits for the tap and records the ending's
 * events; MarkerCheck looks at the high-score marker at three moments on the way. The test must
 * follow the order of play: tap, play start, finish, first ending platform, completion, next
 * level. Every wait has a frame limit or the helper's default, so a stuck level fails with a
 * message.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/TextLabel.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/FindObjectOfType.h"
#include "game/data/RemoteVariables.h"
#include "game/level/HighScoreController.h"
#include "game/level/RunnerEndingGenerator.h"
#include "game/ui/ChanceMeter.h"
#include "game/ui/CompletedScreen.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <memory>

namespace LevelTest {
namespace {

constexpr int kShippedLevels = 10;
// 5400 frames, or 90 seconds at 60 frames a second. Each wait that is given this limit has the
// whole of it to itself.
constexpr int kMostPlayFrames = 60 * 90;

// The real game booted headless into a saved level, hearing the ending's events as well as the loop's.
struct LevelRun : FlowTest::BootRun {
    // The save must be on disk before the steps that boot the game into its level. EXPECT is used
    // because GoogleTest's ASSERT macros return from the function, which a constructor does not
    // allow.
    explicit LevelRun(const std::string& record) {
        DataTest::WriteFile(data.path / "data.json", record);
        EXPECT_TRUE(StepUntilHeard("WaitTapToPlayStart")) << "the level never asked for a tap";
        for (const char* name : {"OnFinish", "TriggerFinishPlatform"})
            Corvane::Managers::EventManager::StartListening(name, Corvane::Managers::EventListener(&gameplay[name == std::string("OnFinish") ? 0 : 1], &Heard::On));
    }

    void TapToPlay() {
        auto events = Engine::ParseInputScript(R"([{"t": 0.1, "tap": {"text": "TAP TO PLAY"}}])", "tap.json");
        // The script's times are moved onto the engine's running clock: a tap written for 0.1
        // comes 0.1 seconds from now. Without the shift it would already lie in the past after
        // booting.
        for (auto& e : events) e.time += Engine::Time::timeAsDouble();
        h.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(std::move(events)));
    }

    struct Heard {
        std::vector<std::string> payloads;
        // An event raised without a payload is kept as "null", so it still counts as heard and can
        // be compared.
        void On(const Corvane::Managers::EventPayload* p) { payloads.push_back(p ? p->ToJson().dump() : "null"); }
    };
    // Slot 0 hears the finish, slot 1 the platforms. The bus is given the addresses of these
    // elements, so a LevelRun must stay where it was built.
    Heard gameplay[2];
    const Heard& finish() const { return gameplay[0]; }
    const Heard& platforms() const { return gameplay[1]; }
};

std::string LevelName(int number) {
    char name[16];
    // Pads to two digits: 3 becomes "Level03" and 10 becomes "Level10". The result has to match
    // the scene names and also names the test cases.
    std::snprintf(name, sizeof name, "Level%02d", number);
    return name;
}

class EveryShippedLevel : public testing::TestWithParam<int> {};

// Where the high-score marker stands: odd levels start with an earlier run's record at platform 2
// (labelled 20.0M), even ones with no record, so each run checks the marker on the way.
struct MarkerCheck {
    // A failed search is recorded here but cannot end the test, so the caller asserts ok() before
    // using the other checks, which dereference the marker.
    explicit MarkerCheck(bool savedRecord) : savedRecord(savedRecord) {
        marker = Corvane::Core::Utilities::FindObjectOfType<Corvane::Game::HighScoreController>();
        EXPECT_NE(marker, nullptr);
    }
    bool ok() const { return marker != nullptr; }

    // A failing ASSERT in these helpers leaves the helper alone; the test itself goes on.
    void AtPlayStart() const {
        if (!savedRecord) {
            EXPECT_FALSE(marker->m_Container->activeSelf()) << "a marker without any record";
            return;
        }
        // The saved record 2 is a platform index, so the marker must share its z with child 2, and
        // at least three platforms must exist.
        const Engine::Transform* platforms = marker->m_RunnerEndingGenerator->PlatformHolder.Get();
        ASSERT_GT(platforms->childCount(), 2);
        EXPECT_TRUE(marker->m_Container->activeSelf());
        EXPECT_NEAR(marker->transform()->position().z, platforms->GetChild(2)->position().z, 1e-3);
        EXPECT_EQ(marker->HighScoreText->text(), "20.0M");
    }
    // Past the finish, before any ending platform.
    void AtFinish() const {
        if (savedRecord) return;
        EXPECT_FALSE(marker->m_Container->activeSelf()) << "shown before this run entered a platform";
    }
    // Once this run has entered an ending platform: the marker follows this run's record.
    void OnPlatform() const {
        if (savedRecord) {
            EXPECT_TRUE(marker->touchFinish);
            return;
        }
        const int32_t record = Corvane::Data::PlayerData::Instance()->m_Data->m_FinishHighScore;
        // -1 would mean that no platform was recorded although one was heard being entered.
        ASSERT_GE(record, 0);
        EXPECT_TRUE(marker->m_Container->activeSelf());
        EXPECT_EQ(marker->HighScoreText->text(),
                  Corvane::Game::HighScoreController::GetPrettyHighScoreValue(static_cast<float>(record)) + "M");
    }

    bool savedRecord;
    Corvane::Game::HighScoreController* marker = nullptr;
};

// Only the tap on "TAP TO PLAY": the runner crosses the finish, enters the ending ground and the level
// completes there; the completed screen's button then reports it and moves on.
TEST_P(EveryShippedLevel, CompletesByPlayWithNothingButTheTapToPlay) {
    const int number = GetParam();
    // Level 3 is saved as index 2 with a record of 2, level 4 as index 3 with a record of -1.
    const bool savedRecord = number % 2 == 1;
    LevelRun run(R"({"m_CurrentLevelIndex": )" + std::to_string(number - 1) +
                 (savedRecord ? R"(, "m_FinishHighScore": 2})" : R"(, "m_FinishHighScore": -1})"));
    ASSERT_FALSE(Corvane::Data::RemoteVariables::Instance()->m_Parameters.m_IsDebug);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), LevelName(number));
    const MarkerCheck marker(savedRecord);
    ASSERT_TRUE(marker.ok());
    run.TapToPlay();
    ASSERT_TRUE(run.StepUntilHeard("PlayStart"));
    // Leaves the marker two frames to react to the event before it is checked; the same is done
    // after the first platform.
    run.Step(2);
    marker.AtPlayStart();
    ASSERT_TRUE(run.StepUntil([&] { return !run.finish().payloads.empty(); }, kMostPlayFrames)) << "no finish";
    marker.AtFinish();
    ASSERT_TRUE(run.StepUntil([&] { return !run.platforms().payloads.empty(); }, kMostPlayFrames))
        << "no ending platform entered";
    run.Step(2);
    marker.OnPlatform();

    ASSERT_TRUE(run.StepUntilHeard("LevelCompleteStart", kMostPlayFrames)) << "the level never completed";
    // One entry means the finish was raised exactly once up to completion, and without a payload.
    EXPECT_EQ(run.finish().payloads, std::vector<std::string>{"null"});
    EXPECT_EQ(run.MomentOf("PlayEnd").state, Corvane::Managers::GameManager::State::Completed);
    auto* screen = Corvane::UI::CompletedScreen::Instance();
    // Half a second for the screen to reach its Shown state.
    run.Step(30);
    EXPECT_EQ(screen->m_State, Corvane::Core::UI::ScreenState::Shown);

    // Calls the button's handler directly, so no second tap enters the script.
    screen->m_ChanceMeter->OnBtnClickRewardCollect();
    ASSERT_TRUE(run.StepUntilHeard("NextLevelEnd"));
    // Starts as JSON null and stays so if no matching call is found. With several matches the last
    // one wins.
    nlohmann::ordered_json completed;
    for (const auto& call : Engine::AnalyticsService::Calls())
        if (call["kind"] == "level_completed") completed = call;
    ASSERT_FALSE(completed.is_null()) << "no level reported completed";
    EXPECT_EQ(completed["level"], number);
}

// The end of Range is exclusive, hence the + 1 that brings in level 10.
INSTANTIATE_TEST_SUITE_P(Levels, EveryShippedLevel, testing::Range(1, kShippedLevels + 1),
                         [](const testing::TestParamInfo<int>& info) { return LevelName(info.param); });

}  // namespace
}  // namespace LevelTest
