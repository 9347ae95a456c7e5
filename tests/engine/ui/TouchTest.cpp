/*
 * Checks which pointers count as fingers and what the listeners of TouchInput hear about them.
 * Each test sets up a Harness, adds its listeners, hands a scripted drag or tap to Play and then
 * steps the frames, so the input arrives while the engine runs. Most expectations are read only
 * after the last step, from totals or copies the listeners kept.
 */
#include "engine/core/Screen.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

using Engine::Finger;
using Engine::TouchInput;
using Engine::Vec2;

namespace {

// What the steering code would see: every gesture and finger-up, in order.
struct TouchLog {
    float movedX = 0, movedY = 0;
    int gestures = 0, ups = 0, gesturesAfterUp = 0, mostDown = 0;
    int gestureId = 0, upId = 0;
    // Both lambdas hold this object's address, so a TouchLog must stay where it was built, and no
    // event may be raised once it is gone.
    TouchLog() {
        gestureId = TouchInput::OnGesture().Add([this](const std::vector<Finger>& fingers) {
            ++gestures;
            if (ups) ++gesturesAfterUp;
            for (const Finger& f : fingers) {
                movedX += f.screenDelta.x;
                movedY += f.screenDelta.y;
            }
            // Read inside the callback, because the count is back at 0 by the time the test looks.
            mostDown = std::max(mostDown, TouchInput::FingerCount());
        });
        upId = TouchInput::OnFingerUp().Add([this](const Finger&) { ++ups; });
    }
};

// Moves 540 to 800, 260 reference pixels to the right at constant height, from 0.1 to 0.6 s. That
// ends well inside the one second the tests step.
constexpr const char* kDrag = R"([{"t": 0.1, "drag": {"from": [540, 1500], "to": [800, 1500], "seconds": 0.5}}])";

TEST(TouchInput, ADragMovesOneFingerBy260ReferencePixelsScaledToTheScreen) {
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}, Vec2{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        ::Test::Harness h(::Test::FixtureDir("ui"));
        Engine::Screen::Set(screen, 440);
        ::Test::MakeCanvas();
        TouchLog log;
        ::Test::Play(h, kDrag);
        h.StepSeconds(1);
        // Only the screen's width sets the scale: 540 wide gives 260 * 540 / 1080 = 130 pixels,
        // and 1536 wide gives about 369.8 although its shape differs.
        EXPECT_NEAR(log.movedX, 260 * screen.x / 1080, 1e-2f);
        EXPECT_NEAR(log.movedY, 0, 1e-4f);
        EXPECT_GE(log.gestures, 30);  // every frame the finger was down
        EXPECT_EQ(log.ups, 1);
        EXPECT_EQ(log.gesturesAfterUp, 0);
        EXPECT_EQ(log.mostDown, 1);
        EXPECT_EQ(TouchInput::FingerCount(), 0);
    }
}

TEST(TouchInput, APointerThatStartsOnAnInteractableElementIsNoFinger) {
    struct Case {
        const char* name;
        std::function<void(Engine::GameObject* element)> setup;
        bool steers;
    } cases[] = {
        {"a button", [](Engine::GameObject* e) { e->AddComponent<Engine::Button>(); }, false},
        {"a disabled button",
         [](Engine::GameObject* e) { e->AddComponent<Engine::Button>()->SetInteractable(false); }, true},
        {"a plain image", [](Engine::GameObject*) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Test::Harness h(::Test::FixtureDir("ui"));
        Engine::GameObject* canvas = ::Test::MakeCanvas();
        // Centred on the drag's starting point, so the press lands on the element. It reaches from
        // x 440 to 640, and the drag ends outside it at 800.
        Engine::GameObject* element = ::Test::MakeRectAt(canvas, "Element", {540, 1500}, {200, 200});
        element->AddComponent<Engine::Image>();
        c.setup(element);
        TouchLog log;
        ::Test::Play(h, kDrag);
        h.StepSeconds(1);
        EXPECT_EQ(log.gestures > 0, c.steers);
        // Leaving the button halfway does not turn the pointer into a finger: where it was pressed
        // decides for the whole drag.
        EXPECT_EQ(log.ups, c.steers ? 1 : 0);
        EXPECT_NEAR(log.movedX, c.steers ? 260 : 0, 1e-2f);
    }
}

TEST(TouchInput, AListenerRemovedDuringAGestureIsNotCalledAgain) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    int first = 0, second = 0;
    // Captured by reference below, since the id is known only once the second listener has been
    // added, after the first.
    int secondId = 0;
    TouchInput::OnGesture().Add([&](const std::vector<Finger>&) {
        ++first;
        // Runs on every gesture, so from the second one on it removes an id that is already gone.
        TouchInput::OnGesture().Remove(secondId);
    });
    secondId = TouchInput::OnGesture().Add([&](const std::vector<Finger>&) { ++second; });
    ::Test::Play(h, kDrag);
    h.StepSeconds(1);
    EXPECT_GT(first, 1);
    // Zero rather than one: the removal already counts within the gesture being delivered.
    EXPECT_EQ(second, 0);
}

TEST(TouchInput, FingersAreReportedEachFrameWithTheirFlags) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    std::vector<std::vector<Finger>> frames;
    TouchInput::OnGesture().Add([&](const std::vector<Finger>& f) { frames.push_back(f); });
    ::Test::Play(h, R"([{"t": 0.1, "tap": [100, 200]}])");
    h.StepSeconds(0.5);
    // A tap makes exactly two reports, one with the down flag and one with the up flag, both under
    // the same finger id.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].at(0).down);
    EXPECT_FALSE(frames[0].at(0).up);
    EXPECT_TRUE(frames[1].at(0).up);
    EXPECT_EQ(frames[0][0].id, frames[1][0].id);
    EXPECT_EQ(frames[0][0].screenPosition, (Vec2{100, 200}));
}

}  // namespace
