/*
 * Checks the performance manager's reaction to low memory, its debug display and its jump to a
 * chosen level. The first three tests load a small fixture scene and call the manager or raise the
 * low memory signal directly; the last boots the real game, because the jump restarts it. Settings
 * are read through PlayerData's current record.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/DebugPanel.h"
#include "engine/platform/LowMemory.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include "game/game_flow/PerformanceManager.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

using Corvane::Data::PlayerData;
using Corvane::Managers::PerformanceManager;

namespace PerformanceTest {

const Corvane::Data::Local::SettingsData& Settings() { return PlayerData::Instance()->m_Data->m_Settings; }

TEST(PerformanceManager, LowMemorySwitchesSoundAndHapticsOffInTheRecordAndTheSave) {
    FlowTest::TempFolder data;
    ::Test::Harness h(::Test::FixtureDir("flow"), 1, data.path.string());
    Engine::SceneManager::LoadScene("Performance");
    PlayerData::Instance()->LoadData();
    h.Step();
    // Takes effect during the call: the settings are checked without another frame.
    Engine::LowMemory::Raise();
    EXPECT_FALSE(Settings().m_IsSoundOn);
    EXPECT_FALSE(Settings().m_IsHapticOn);
    PlayerData::Instance()->SaveData();
    EXPECT_NE(FlowTest::ReadFile(data.path / "data.json").find(R"("m_Settings":{"m_IsSoundOn":false,"m_IsHapticOn":false})"),
              std::string::npos);
}

// Both settings start switched on, so they show whether the signal still reached the disabled
// manager.
TEST(PerformanceManager, StopsListeningForLowMemoryWhenDisabled) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Engine::SceneManager::LoadScene("Performance");
    PerformanceManager::Instance()->SetEnabled(false);
    Engine::LowMemory::Raise();
    EXPECT_TRUE(Settings().m_IsSoundOn);
    EXPECT_TRUE(Settings().m_IsHapticOn);
}

TEST(PerformanceManager, SetupShowsTheFrameCounterAndStartsThePanelExactlyWithTheDebugConsole) {
    for (bool console : {false, true}) {
        ::Test::Harness h(::Test::FixtureDir("flow"));
        Engine::SceneManager::LoadScene("Performance");
        Engine::GameObject* counter = PerformanceManager::Instance()->m_FPSCounter.Get();
        // Starts from the opposite of the expected result, so Setup has to change the counter in
        // both rounds to pass.
        counter->SetActive(!console);
        Corvane::Data::RemoteVariables::Instance()->m_Parameters.m_DebugConsole = console;
        PerformanceManager::Instance()->Setup();
        EXPECT_EQ(counter->activeSelf(), console) << "console " << console;
        EXPECT_EQ(Engine::DebugPanel::started(), console) << "console " << console;
    }
}

// LoadLevel takes a level number counting from 1 and saves an index counting from 0, so 5 is
// stored as 4. The save file is read before another frame runs, which shows that the index is
// written before the restart that depends on it.
TEST(PerformanceManager, LoadLevelSavesTheIndexAndRestartsTheGameThroughTheLoaderScene) {
    FlowTest::BootRun run;
    run.StepUntilHeard("WaitTapToPlayStart");
    PerformanceManager::Instance()->LoadLevel(5);
    EXPECT_EQ(FlowTest::SavedLevelIndex(run.data.path), 4);
    // Without this the first boot's event would end the next wait at once, before the restart had
    // taken place.
    run.ClearEvents();
    run.StepUntilHeard("WaitTapToPlayStart");
    // The boot scene was built anew after the loader scene replaced everything.
    EXPECT_TRUE(run.h.Logged("scene loaded LoaderScene"));
    EXPECT_EQ(run.LoadedScenes(), (std::vector<std::string>{"Boot", "UIScene", "Level05"}));
    EXPECT_EQ(run.events.front(), "LevelClearStart {\"levelindex\":4}");
}

}  // namespace PerformanceTest
