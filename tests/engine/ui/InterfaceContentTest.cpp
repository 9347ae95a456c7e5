/*
 * Loads the Menu scene and checks that what is set up in its content works at run time: a button's
 * click target, the initial selection and the places scripted taps land on. Scripts are handed to
 * the harness first and take effect as time is stepped. A click is seen through a static counter
 * that the play button raises. Positions are window pixels, so they depend on the screen size and
 * the canvas scale.
 */
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/ElementLocator.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

namespace {

class ClickCounter : public Engine::Component {
    VR_COMPONENT(ClickCounter)
public:
    // Static, so a test can read it without finding the instance in the scene. No test calls Count
    // directly, so a rise shows that the button's wiring worked.
    static inline int count = 0;
    void Count() { ++count; }
};
VR_REGISTER_COMPONENT(ClickCounter);
VR_REGISTER_METHOD(ClickCounter, Count);

Engine::GameObject* Find(const std::string& path) { return Engine::FindObjectByPath(path); }

struct Menu {
    ::Test::Harness h{::Test::FixtureDir("ui")};
    Menu() {
        // The counter outlives a scene, so it is cleared here or clicks from an earlier test or
        // case would be counted again.
        ClickCounter::count = 0;
        Engine::SceneManager::LoadScene("Menu");
    }
};

TEST(InterfaceContent, AButtonWiredInASceneCallsItsTarget) {
    Menu m;
    // The play button sits 400 units above the bottom centre: (540, 1520) on the reference screen.
    ::Test::Play(m.h, R"([{"t": 0.1, "tap": [540, 1520]}])");
    m.h.StepSeconds(0.3);
    EXPECT_EQ(ClickCounter::count, 1);
}

TEST(InterfaceContent, InitialSelectionSelectsItsButtonWhenTheSceneOpens) {
    Menu m;
    m.h.Step();
    auto* settings = Find("MenuCanvas/SettingsButton")->GetComponent<Engine::Button>();
    EXPECT_EQ(settings->currentSelectionState(), Engine::SelectionState::Selected);
    EXPECT_EQ(settings->GetComponent<Engine::Image>()->tint(), Engine::Color(1, 0.9f, 0.2f, 1));
    EXPECT_FLOAT_EQ(settings->GetComponent<Engine::Image>()->fillAmount(), 0.5f);
}

TEST(InterfaceContent, ScriptsTapLabelsAndPathsOnTheirElementsCentre) {
    struct Case {
        const char* script;
        int clicks;
    } cases[] = {
        // The label's own rect is the button's lower half; the tap lands on the button's centre, and the
        // caption with the same text on the lower canvas is passed over.
        {R"([{"t": 0.1, "tap": {"text": "PLAY"}}])", 1},
        {R"([{"t": 0.1, "tap": {"path": "MenuCanvas/PlayButton"}}])", 1},
        {R"([{"t": 0.1, "tap": {"path": "MenuCanvas/SettingsButton"}}])", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Menu m;
        Engine::Screen::Set({540, 1200}, 300);
        ::Test::Play(m.h, c.script);
        m.h.StepSeconds(0.3);
        EXPECT_EQ(ClickCounter::count, c.clicks);
    }
}

TEST(InterfaceContent, TheLocatorGivesWindowPixels) {
    Menu m;
    // Matching the height at 540 x 1200 scales by 0.625: the canvas is 864 units wide.
    Engine::Screen::Set({540, 1200}, 300);
    m.h.Step();
    Engine::ScriptTarget label;
    label.text = "PLAY";
    const auto onButton = Engine::LocateInterfaceElement(label, nullptr);
    ASSERT_TRUE(onButton.has_value());
    // The text finds the label but gives the centre of the button around it: 540 / 2 = 270 across
    // and 1200 - 250 = 950 down. The path below names the label itself and gives the label's own
    // centre, 1200 - 225 = 975.
    EXPECT_NEAR(onButton->x, 270, 1e-3f);
    EXPECT_NEAR(onButton->y, 1200 - 400 * 0.625f, 1e-3f);
    Engine::ScriptTarget path;
    path.path = "MenuCanvas/PlayButton/Label";
    const auto onLabel = Engine::LocateInterfaceElement(path, Find(path.path));
    ASSERT_TRUE(onLabel.has_value());
    EXPECT_NEAR(onLabel->y, 1200 - 360 * 0.625f, 1e-3f);
    EXPECT_FALSE(Engine::LocateInterfaceElement(path, Find("Counter")).has_value());
}

TEST(InterfaceContent, ATapOnALabelThatIsNotThereStopsTheScript) {
    Menu m;
    ::Test::Play(m.h, R"([{"t": 0.1, "tap": {"text": "QUIT"}}])");
    // The label is looked up when the tap falls due, so the error comes out of the stepping and
    // not out of Play.
    EXPECT_THROW(m.h.StepSeconds(0.3), Engine::InputScriptError);
}

}  // namespace
