/*
 * Checks that a pause stops the game, lays the overlay over it and keeps taps and keys from
 * reaching it, and that resuming undoes this. Each test boots the game and steps until it waits
 * for the tap to play. The pause is then set in three ways: directly on the runtime, through a
 * Pause object fed with keys by hand, and through modules that play an input script.
 */
#include "engine/app/Pause.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/core/FindObjectOfType.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/runner/Runner.h"
#include "game/ui/PausedScreen.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

namespace PausedScreenTest {

// The overlay is the first child of the screen's object; the screen itself can be found whether or
// not the overlay shows.
bool OverlayShown() {
    return Corvane::UI::PausedScreen::Instance()->transform()->GetChild(0)->gameObject()->activeInHierarchy();
}

// The object must have a RectTransform. The result is in screen coordinates, ready for a raycast
// or a pointer event.
Engine::Vec2 CentreOf(Engine::GameObject& go) {
    const Engine::Rect box = Engine::BoundsOf(go.GetComponent<Engine::RectTransform>()->screenCorners());
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// A tap while paused could otherwise move a screen on whose transition is frozen half way.
TEST(PausedScreen, ShowsWhilePausedAndTakesTheTaps) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    run.Step(30);
    EXPECT_FALSE(OverlayShown());
    auto* tapAction = dynamic_cast<Corvane::LevelLoop::ActionWaitTapToPlay*>(
        Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay")->m_Action.Get());
    Engine::GameObject* play = nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::GetSceneByName("UIScene")->rootObjects())
        if (root->name() == "TapToPlayScreen")
            root->ForEachInTree([&](Engine::GameObject& go) {
                // Takes the first selectable in tree order that is active, since an inactive one
                // could not be hit by the raycasts below.
                if (!play && go.GetComponent<Engine::Selectable>() && go.activeInHierarchy()) play = &go;
            });
    ASSERT_NE(play, nullptr);
    const Engine::Vec2 at = CentreOf(*play);

    run.h.runtime().SetPaused(true);
    run.Step();
    EXPECT_TRUE(OverlayShown());
    EXPECT_NE(Engine::EventSystem::current()->RaycastTop(at), play) << "the cover lies over the button";
    // Press and release fall in separate frames to make a full tap, and three more frames give a
    // late reaction time to show.
    Engine::Input::PointerDown(0, at);
    run.Step();
    Engine::Input::PointerUp(0, at);
    run.Step(3);
    EXPECT_FALSE(tapAction->m_IsTapToPlayPassed) << "the tap went through while paused";

    run.h.runtime().SetPaused(false);
    run.Step();
    EXPECT_FALSE(OverlayShown());
    // The same point hits the button again, so the earlier miss was the cover's doing and not a
    // wrong position.
    EXPECT_EQ(Engine::EventSystem::current()->RaycastTop(at), play);
}

// Esc pauses; the S key (the runner's freeze) and every other key wait until Esc resumes.
TEST(PausedScreen, KeysReachTheGameOnlyOnceEscResumes) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    run.Step(30);
    const auto* runner = Corvane::Core::Utilities::FindObjectOfType<Corvane::Game::Runner>();
    ASSERT_NE(runner, nullptr);
    Engine::SplineFollower* follower = runner->m_SplineController.Get();
    ASSERT_NE(follower, nullptr);
    // The later checks compare with this value, so they hold whether the follower starts out
    // enabled or not.
    const bool moving = follower->enabled();
    Engine::Pause pause;
    // Plays two frames, one with the key down and one with it up. NewFrame comes before the key
    // change, so that the pause and then the game see the change within the same frame.
    const auto tap = [&](Engine::Key key) {
        Engine::Input::NewFrame();
        Engine::Input::SetKey(key, true);
        pause.Update(run.h.runtime(), false);
        run.h.runtime().Frame(::Test::Harness::kFrame);
        Engine::Input::NewFrame();
        Engine::Input::SetKey(key, false);
        pause.Update(run.h.runtime(), false);
        run.h.runtime().Frame(::Test::Harness::kFrame);
    };
    tap(Engine::Key::Escape);
    EXPECT_TRUE(run.h.runtime().paused());
    EXPECT_TRUE(OverlayShown());
    tap(Engine::Key::S);
    EXPECT_EQ(follower->enabled(), moving) << "S reached the runner while paused";
    tap(Engine::Key::Escape);
    EXPECT_FALSE(run.h.runtime().paused());
    EXPECT_FALSE(OverlayShown());
    // Backs up the check made while paused, which would also pass if S never did anything.
    tap(Engine::Key::S);
    EXPECT_NE(follower->enabled(), moving) << "S no longer reaches the runner at all";
}

// A window run played by a script pauses at the script's Esc, as it does at the player's, and stays
// paused: game time stands still for the paused picture of the gallery.
TEST(PausedScreen, AnInputScriptsEscPausesAWindowRun) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    // Script times are counted in game time, so the key is set half a second from now. The steps
    // of 0.4 and 0.2 seconds then end just before and just after it.
    const double at = Engine::Time::timeAsDouble() + 0.5;
    run.h.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(Engine::ParseInputScript(
        "[{\"t\": " + std::to_string(at) + ", \"key\": \"Escape\"}]", "pause.json")));
    run.h.runtime().AddModule(std::make_unique<Engine::WindowPause>());
    run.h.StepSeconds(0.4);
    EXPECT_FALSE(run.h.runtime().paused());
    run.h.StepSeconds(0.2);
    EXPECT_TRUE(run.h.runtime().paused());
    const double stopped = Engine::Time::timeAsDouble();
    run.h.StepSeconds(1);
    EXPECT_TRUE(OverlayShown());
    // Exact equality is meant: a paused clock does not advance at all, however many frames run.
    EXPECT_EQ(Engine::Time::timeAsDouble(), stopped);
}

}  // namespace PausedScreenTest
