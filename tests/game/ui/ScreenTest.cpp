/*
 * Checks the screen base class through a minimal subclass placed in fixture scenes: scaler choice,
 * hiding at start, repeated shows and hides, and camera hook-up. Each test creates a harness,
 * loads a scene through LoadProbe and reads the results from the screen's fields, its first child
 * and the play counters in its two feedback sequences. The harness has to exist before the scene
 * is loaded.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/Screen.h"
#include "tests/game/ui/PlayCounter.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace ScreenTest {

using Corvane::Core::UI::ScreenState;

// Adds nothing of its own, so whatever the tests see comes from the Screen template.
class ProbeScreen : public Corvane::Core::UI::Screen<ProbeScreen> {
    VR_COMPONENT(ProbeScreen)
};
VR_REGISTER_COMPONENT(ProbeScreen);

// Relies on the scene's layout: the content is the screen's first child, and the feedback objects
// are found by name, each with a PlayCounter on it.
struct Probe {
    ProbeScreen* screen;
    Engine::GameObject* content() const { return screen->transform()->GetChild(0)->gameObject(); }
    int Plays(const char* sequence) const { return UiTest::PlaysOf(*screen->transform()->Find(sequence)->gameObject()); }
    int shows() const { return Plays("ShowFeedback"); }
    int hides() const { return Plays("HideFeedback"); }
};

Probe LoadProbe(const char* scene) {
    Engine::SceneManager::LoadScene(scene);
    return {ProbeScreen::Instance()};
}

TEST(Screen, ScalerMatchFollowsTheDeviceDiagonal) {
    struct Case {
        Engine::Vec2 pixels;
        float dpi;
        float match;
    } cases[] = {
        {{1080, 1920}, 440, 0},  // a phone of about 5 inches: width
        {{1536, 2048}, 264, 1},  // a tablet of about 9.7 inches: height
        {{450, 600}, 100, 1},    // exactly 7.5 inches counts as a tablet
        {{449, 600}, 100, 0},
    };
    for (const Case& c : cases) {
        ::Test::Harness h(::Test::FixtureDir("screens"));
        // Set before loading, because the match is checked without a step in between.
        Engine::Screen::Set(c.pixels, c.dpi);
        const Probe probe = LoadProbe("ProbeAlone");
        ASSERT_TRUE(probe.screen->m_CanvasScaler);
        EXPECT_EQ(probe.screen->m_CanvasScaler->matchWidthOrHeight(), c.match) << c.pixels.x << " x " << c.pixels.y;
        EXPECT_EQ(Corvane::Core::UI::DeviceMatchWidthOrHeight(c.pixels, c.dpi), c.match);
    }
}

TEST(Screen, StartsHiddenWithItsContentOffAndHidesOnceAtStart) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    const Probe probe = LoadProbe("ProbeAlone");
    EXPECT_FALSE(probe.content()->activeSelf());
    EXPECT_EQ(probe.screen->m_State, ScreenState::Hidden);
    // Loading alone switches the content off without playing the feedback; the first step plays it
    // once.
    EXPECT_EQ(probe.hides(), 0);
    h.Step();
    EXPECT_EQ(probe.hides(), 1);
    EXPECT_EQ(probe.shows(), 0);
    EXPECT_FALSE(probe.content()->activeSelf());
}

TEST(Screen, ShowingAShownScreenDoesNothingAndHidingAHiddenOneReplaysItsFeedback) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    const Probe probe = LoadProbe("ProbeAlone");
    h.Step();
    probe.screen->Show();
    probe.screen->Show();
    EXPECT_EQ(probe.shows(), 1);
    EXPECT_EQ(probe.screen->m_State, ScreenState::Shown);
    EXPECT_TRUE(probe.content()->activeInHierarchy());

    // Hide has no guard against repeats as Show has, so both calls play the feedback.
    probe.screen->Hide();
    probe.screen->Hide();
    EXPECT_EQ(probe.hides(), 3);  // the start's hide, then both of these
    EXPECT_EQ(probe.screen->m_State, ScreenState::Hidden);
    EXPECT_FALSE(probe.content()->activeInHierarchy());

    probe.screen->Show();
    EXPECT_EQ(probe.shows(), 2);
}

TEST(Screen, AnInterfaceCameraBecomesTheContentCanvasCamera) {
    {
        ::Test::Harness h(::Test::FixtureDir("screens"));
        const Probe probe = LoadProbe("ProbeWithCamera");
        Engine::Camera* camera = Engine::GameObject::Find("Interface Camera")->GetComponent<Engine::Camera>();
        EXPECT_EQ(probe.screen->m_UICamera.Get(), camera);
        ASSERT_EQ(probe.screen->m_Canvas.Get(), probe.content()->GetComponent<Engine::Canvas>());
        EXPECT_EQ(probe.screen->m_Canvas->worldCamera(), camera);
    }
    {
        ::Test::Harness h(::Test::FixtureDir("screens"));
        const Probe probe = LoadProbe("ProbeAlone");
        // Without an interface camera the screen's m_Canvas stays empty too, although the content
        // does have a Canvas.
        EXPECT_FALSE(probe.screen->m_UICamera);
        EXPECT_FALSE(probe.screen->m_Canvas);
        EXPECT_EQ(probe.content()->GetComponent<Engine::Canvas>()->worldCamera(), nullptr);
    }
}

}  // namespace ScreenTest
