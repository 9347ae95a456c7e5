/*
 * Presses the settings bar's buttons and checks the saved settings, the disabled icons, the panel
 * and the analytics events. The fixture builds a bar by hand with two plain objects as icons, over
 * the player record that PayoutRun supplies. A button changes its setting at once, while the icons
 * are checked only after the harness has stepped.
 */
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "game/ui/SettingsBar.h"
#include "tests/game/ui/PayoutRun.h"
#include <gtest/gtest.h>

using Corvane::Core::UI::SettingsBar;
using Events = std::vector<std::pair<std::string, int>>;

namespace SettingsBarTest {

class SettingsBarFixture : public testing::Test {
protected:
    void SetUp() override {
        // Events report the level counted from one, so index 4 appears as 5 in each expected
        // event.
        run.data().m_CurrentLevelIndex = 4;
        bar = Engine::GameObject::Create("SettingsBar")->AddComponent<SettingsBar>();
        hapticOff = Engine::GameObject::Create("HapticOff");
        soundOff = Engine::GameObject::Create("SoundOff");
        bar->m_HapticDisableIcon = hapticOff;
        bar->m_SoundDisableIcon = soundOff;
    }

    PayoutTest::PayoutRun run;
    SettingsBar* bar = nullptr;
    Engine::GameObject* hapticOff = nullptr;
    Engine::GameObject* soundOff = nullptr;
};

// The event is named after the state just reached: the first press turns sound off and sends the
// soundoff name.
TEST_F(SettingsBarFixture, SoundSwitchFlipsTheSettingAndReportsItsNewState) {
    bar->OnClickBtnSound();
    EXPECT_FALSE(run.data().m_Settings.m_IsSoundOn);
    bar->OnClickBtnSound();
    EXPECT_TRUE(run.data().m_Settings.m_IsSoundOn);
    EXPECT_EQ(PayoutTest::AnalyticsEvents(), (Events{{"btn_soundoff_tapped", 5}, {"btn_soundon_tapped", 5}}));
}

TEST_F(SettingsBarFixture, HapticSwitchFlipsTheSettingAndReportsItsNewState) {
    // Starting from off covers the opposite order to the sound test.
    run.data().m_Settings.m_IsHapticOn = false;
    bar->OnClickBtnHaptic();
    EXPECT_TRUE(run.data().m_Settings.m_IsHapticOn);
    bar->OnClickBtnHaptic();
    EXPECT_EQ(PayoutTest::AnalyticsEvents(), (Events{{"btn_hapticon_tapped", 5}, {"btn_hapticoff_tapped", 5}}));
}

TEST_F(SettingsBarFixture, DisabledIconsShowExactlyWhileTheirSwitchIsOff) {
    run.data().m_Settings.m_IsSoundOn = false;
    run.harness.Step(2, 0.02f);
    EXPECT_TRUE(soundOff->activeSelf());
    EXPECT_FALSE(hapticOff->activeSelf());

    // Sound goes back on and haptics go off, so both icons must change over in the same step.
    bar->OnClickBtnSound();
    bar->OnClickBtnHaptic();
    run.harness.Step(1, 0.02f);
    EXPECT_FALSE(soundOff->activeSelf());
    EXPECT_TRUE(hapticOff->activeSelf());
}

TEST_F(SettingsBarFixture, PanelButtonAlternatesOpenAndClose) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    panel->SetActive(false);
    // Builds a one-step sequence that switches the panel on or off, which makes the panel's state
    // show which of the bar's two feedbacks played.
    auto feedback = [&](const char* name, bool show) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* sequence = go->AddComponent<Engine::FeedbackSequence>();
        auto* setActive = go->AddComponent<Engine::FeedbackSetActive>();
        setActive->target = panel;
        setActive->setActive = show;
        return sequence;
    };
    bar->m_ShowFeedback = feedback("Show", true);
    bar->m_HideFeedback = feedback("Hide", false);

    bar->OnClickBtn();
    EXPECT_TRUE(bar->Shown);
    EXPECT_TRUE(panel->activeSelf());
    bar->OnClickBtn();
    EXPECT_FALSE(bar->Shown);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(PayoutTest::AnalyticsEvents(), (Events{{"btn_settingson_tapped", 5}, {"btn_settingsoff_tapped", 5}}));
}

}  // namespace SettingsBarTest
