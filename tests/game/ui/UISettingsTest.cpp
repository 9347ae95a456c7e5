/*
 * Instantiates the templates named by the shipped UI settings under one canvas, then steps once
 * and requires a log with nothing above Info. The step matters because a template may build
 * without trouble and still log a warning or error on its first frame. Checking each reference
 * first tells an unset template from one that fails to build.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/ui/UISettings.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

namespace UISettingsTest {

using Corvane::Core::UI::UISettings;

TEST(UISettings, EveryTemplateItNamesBuildsOnACanvas) {
    ::Test::Harness h(VR_CONTENT_DIR);
    const UISettings* settings = UISettings::Instance();
    ASSERT_TRUE(settings);
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    for (const Engine::TemplateRef* piece : {&settings->m_ButtonBox, &settings->m_ButtonCircle, &settings->m_CurrencyBar,
                                             &settings->m_StaticLevelBar, &settings->m_SettingsBar,
                                             &settings->m_Tutorial}) {
        ASSERT_TRUE(*piece);
        EXPECT_TRUE(Engine::Instantiate(*piece, canvas->transform())) << piece->name;
    }
    h.Step();
    for (const ::Test::LogLine& line : h.log()) EXPECT_EQ(line.type, Engine::LogType::Info) << line.condition;
}

}  // namespace UISettingsTest
