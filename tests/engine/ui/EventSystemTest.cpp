/*
 * Plays scripted taps and drags against small canvases built in code and checks which component
 * receives them. A press goes to the top-most raycast target under the pointer, by canvas sort
 * order and then hierarchy, and canvas groups can let it through or disable what they hold.
 * Buttons turn presses into states, tints and clicks, a page can take a drag over from a button,
 * and a slider maps the pointer to a value. Gestures take effect as the harness steps, so the time
 * stepped decides which have happened by a given check.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

using Engine::Button;
using Engine::GameObject;
using Engine::Image;
using Engine::SelectionState;
using Engine::Vec2;

namespace {

// A button that keeps every state it is sent, as the game's own buttons see them.
class StateLog : public Button {
    VR_COMPONENT(StateLog)
public:
    std::vector<SelectionState> states;
    int ups = 0;
    // Counted before the base class runs, so a release shows up whether or not it turns into a
    // click.
    void OnPointerUp(const Engine::PointerEventData& data) override {
        ++ups;
        Button::OnPointerUp(data);
    }

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        states.push_back(state);
        Button::DoStateTransition(state, instant);
    }
};

// The listener keeps this object's address, so a Clicks must not be copied or moved and must live
// as long as the button can be clicked.
struct Clicks {
    int count = 0;
    void Watch(Button* b) { b->onClick.AddListener([this] { ++count; }); }
};

// The Image is the raycast target a press lands on and the graphic the button tints. Pass StateLog
// as T to record transitions as well as clicks.
template <class T = Button>
T* MakeButton(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size = {200, 200}) {
    GameObject* go = ::Test::MakeRectAt(parent, name, centre, size);
    go->AddComponent<Image>();
    return go->AddComponent<T>();
}

TEST(EventSystem, AClickReachesOnlyTheTopMostOfOverlappingButtons) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    GameObject* canvas = ::Test::MakeCanvas();
    Clicks under, over;
    // At 200 wide, Under spans x 440 to 640 and Over 460 to 660: the tap at 545 falls on both, the
    // one at 450 on Under alone.
    under.Watch(MakeButton(canvas, "Under", {540, 1500}));
    over.Watch(MakeButton(canvas, "Over", {560, 1500}));
    ::Test::Play(h, R"([{"t": 0.1, "tap": [545, 1500]}, {"t": 0.3, "tap": [450, 1500]}])");
    h.StepSeconds(0.5);
    // The later sibling draws over the earlier; outside the overlap the lower one is reachable.
    EXPECT_EQ(over.count, 1);
    EXPECT_EQ(under.count, 1);
}

TEST(EventSystem, CanvasSortOrderComesBeforeHierarchyOrder) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    // High is made first, so by hierarchy order alone it would lie beneath Low; its sort order of
    // 2 against 1 must win.
    GameObject* high = ::Test::MakeCanvas("High", 2);
    GameObject* low = ::Test::MakeCanvas("Low", 1);
    Clicks onHigh, onLow;
    onHigh.Watch(MakeButton(high, "OnHigh", {540, 1500}));
    onLow.Watch(MakeButton(low, "OnLow", {540, 1500}));
    ::Test::Play(h, R"([{"t": 0.1, "tap": [540, 1500]}])");
    h.StepSeconds(0.3);
    EXPECT_EQ(onHigh.count, 1);
    EXPECT_EQ(onLow.count, 0);
}

// A button at (540, 1500) under a plain image over the whole screen.
struct CoveredButton {
    ::Test::Harness h{::Test::FixtureDir("ui")};
    // Members are initialized from top to bottom, so the harness is up before the canvas is made.
    GameObject* canvas = ::Test::MakeCanvas();
    Clicks clicks;
    GameObject* cover = nullptr;
    CoveredButton() {
        clicks.Watch(MakeButton(canvas, "Button", {540, 1500}));
        cover = ::Test::MakeRectAt(canvas, "Cover", {540, 960}, {1080, 1920});
        cover->AddComponent<Image>();
    }
};

TEST(EventSystem, WhatBlocksAPressAndWhatLetsItThrough) {
    struct Case {
        const char* name;
        std::function<void(GameObject* canvas, GameObject* cover)> setup;
        int clicks;
    } cases[] = {
        {"a plain image over the button blocks it", [](GameObject*, GameObject*) {}, 0},
        {"an image that is no raycast target does not",
         [](GameObject*, GameObject* cover) { cover->GetComponent<Image>()->SetRaycastTarget(false); }, 1},
        {"a group that lets pointers through does not",
         [](GameObject*, GameObject* cover) { cover->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false); }, 1},
        {"an inactive cover does not", [](GameObject*, GameObject* cover) { cover->SetActive(false); }, 1},
        {"an invisible image still blocks",
         [](GameObject*, GameObject* cover) { cover->GetComponent<Image>()->SetColor({1, 1, 1, 0}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoveredButton b;
        c.setup(b.canvas, b.cover);
        ::Test::Play(b.h, R"([{"t": 0.1, "tap": [540, 1500]}])");
        b.h.StepSeconds(0.3);
        EXPECT_EQ(b.clicks.count, c.clicks);
    }
}

// What lies under the pointers is kept from frame to frame: a change between two taps must reach the second.
TEST(EventSystem, ACoverChangedBetweenTapsNoLongerBlocksTheSecond) {
    const std::pair<const char*, std::function<void(GameObject* cover)>> changes[] = {
        {"no raycast target", [](GameObject* cover) { cover->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"a group that lets pointers through", [](GameObject* cover) { cover->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"inactive", [](GameObject* cover) { cover->SetActive(false); }},
        {"image switched off", [](GameObject* cover) { cover->GetComponent<Image>()->SetEnabled(false); }},
        {"moved away by code", [](GameObject* cover) { cover->transform()->SetLocalPosition({0, 5000, 0}); }},
        {"shrunk", [](GameObject* cover) { cover->GetComponent<Engine::RectTransform>()->SetSizeDelta({10, 10}); }},
        {"destroyed", [](GameObject* cover) { Engine::Destroy(cover); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        CoveredButton b;
        ::Test::Play(b.h, R"([{"t": 0.1, "tap": [540, 1500]}, {"t": 0.5, "tap": [540, 1500]}])");
        // 0.3 seconds take in the tap at 0.1 but not the one at 0.5, so the change falls between
        // them, after a blocked tap has already settled what lies under the pointer.
        b.h.StepSeconds(0.3);
        EXPECT_EQ(b.clicks.count, 0);
        change(b.cover);
        b.h.StepSeconds(0.4);
        EXPECT_EQ(b.clicks.count, 1);
    }
}

TEST(Button, ADisabledButtonGetsNoClick) {
    struct Case {
        const char* name;
        std::function<void(Button*)> disable;
    } cases[] = {
        {"not interactable", [](Button* b) { b->SetInteractable(false); }},
        {"in a group that is not interactable",
         [](Button* b) { b->transform()->parent()->gameObject()->AddComponent<Engine::CanvasGroup>()->SetInteractable(false); }},
        {"in a group that stops being interactable",
         [](Button* b) { b->transform()->parent()->parent()->GetComponent<Engine::CanvasGroup>()->SetInteractable(false); }},
        {"a disabled component", [](Button* b) { b->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Test::Harness h(::Test::FixtureDir("ui"));
        GameObject* canvas = ::Test::MakeCanvas();
        // This group starts out interactable and is switched off by the third case, which climbs
        // from button to panel to canvas. The second case puts a new group on the panel instead,
        // so both the direct parent and a further ancestor are covered.
        canvas->AddComponent<Engine::CanvasGroup>();
        GameObject* panel = ::Test::MakeRect(canvas, "Panel", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
        Button* button = MakeButton<StateLog>(panel, "Button", {540, 1500});
        Clicks clicks;
        clicks.Watch(button);
        // A few frames first: what the button was found to be must not outlive the change.
        h.Step(2);
        c.disable(button);
        ::Test::Play(h, R"([{"t": 0.1, "tap": [540, 1500]}])");
        h.StepSeconds(0.3);
        EXPECT_EQ(clicks.count, 0);
        // A switched-off component gets no click either, but it is not required to report
        // Disabled, so the state check skips it.
        if (button->enabled()) {
            EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
        }
    }
}

TEST(Button, MovesThroughItsStatesOnePerChange) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    GameObject* canvas = ::Test::MakeCanvas();
    auto* button = MakeButton<StateLog>(canvas, "Button", {540, 1500});
    Clicks clicks;
    clicks.Watch(button);
    // Press, slide off and back on, release on it; then tap empty space.
    ::Test::Play(h, R"([{"t": 0.1, "drag": {"from": [540, 1500], "to": [540, 1800], "seconds": 0.1}},
                        {"t": 0.5, "drag": {"from": [540, 1500], "to": [560, 1500], "seconds": 0.1}},
                        {"t": 0.9, "tap": [100, 100]}])");
    h.StepSeconds(0.4);
    // Released outside: no click, and the button keeps the selection.
    EXPECT_EQ(clicks.count, 0);
    // The button spans y 1400 to 1600, so the drag to 1800 is let go outside. Sliding off adds no
    // entry: the list goes straight from Pressed to Selected.
    EXPECT_EQ(button->states, (std::vector<SelectionState>{SelectionState::Normal, SelectionState::Pressed,
                                                           SelectionState::Selected}));
    h.StepSeconds(0.4);
    EXPECT_EQ(clicks.count, 1);
    // Both drags began on the button, so both send it a pointer up, including the one released
    // outside; only the second made a click.
    EXPECT_EQ(button->ups, 2);
    h.StepSeconds(0.3);
    // The tap at (100, 100) misses the button, which clears the selection and brings the last
    // entry, Normal.
    EXPECT_EQ(button->states,
              (std::vector<SelectionState>{SelectionState::Normal, SelectionState::Pressed, SelectionState::Selected,
                                           SelectionState::Pressed, SelectionState::Selected, SelectionState::Normal}));
    button->SetInteractable(false);
    EXPECT_EQ(button->states.back(), SelectionState::Disabled);
}

TEST(Button, ADragThatEntersAButtonHighlightsIt) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    GameObject* canvas = ::Test::MakeCanvas();
    auto* button = MakeButton<StateLog>(canvas, "Button", {540, 1500});
    ::Test::Play(h, R"([{"t": 0.1, "drag": {"from": [540, 1000], "to": [540, 1500], "seconds": 0.1}}])");
    // The drag lasts from 0.1 to 0.2, so at 0.18 the pointer is still down. The press began off
    // the button, so it shows Highlighted rather than Pressed, and it returns to Normal after the
    // release.
    h.StepSeconds(0.18);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
    h.StepSeconds(0.2);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
}

TEST(Button, TintFadesToTheStateColourInUnscaledTime) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    GameObject* canvas = ::Test::MakeCanvas();
    Button* button = MakeButton(canvas, "Button", {540, 1500});
    Engine::ColorBlock colors;
    colors.pressedColor = {0.2f, 0.4f, 0.6f, 1};
    // The multiplier scales the pressed colour without clamping: 0.2 * 2 = 0.4 for red and 0.6 * 2
    // = 1.2 for blue.
    colors.colorMultiplier = 2;
    colors.fadeDuration = 0.5f;
    button->SetColors(colors);
    // With scaled time stopped, a fade driven by it would never move, so reaching the final tint
    // shows the unscaled clock is used. The ten-second drag of one unit keeps the button pressed
    // meanwhile.
    Engine::Time::SetTimeScale(0);
    ::Test::Play(h, R"([{"t": 0, "drag": {"from": [540, 1500], "to": [540, 1501], "seconds": 10}}])");
    h.Step();
    Image* image = button->GetComponent<Image>();
    EXPECT_NEAR(image->tint().r, 1.0f, 0.1f);
    h.StepSeconds(0.6);
    EXPECT_NEAR(image->tint().r, 0.4f, 1e-4f);
    EXPECT_NEAR(image->tint().b, 1.2f, 1e-4f);
    Engine::Time::SetTimeScale(1);
}

TEST(EventSystem, SelectingByCodeShowsAtTheNextSettling) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    GameObject* canvas = ::Test::MakeCanvas();
    Button* button = MakeButton(canvas, "Button", {540, 1500});
    h.Step();
    // The event system knows the selection immediately, while the button's own state is checked
    // after the next step.
    button->Select();
    EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), button->gameObject());
    h.Step();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    // A destroyed selection must read as null after the step, not as a pointer to the dead object.
    Engine::Destroy(button->gameObject());
    h.Step();
    EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), nullptr);
}

// A scrolling page: takes drags that start on its buttons.
class Page : public Engine::Component, public Engine::DragHandler {
    VR_COMPONENT(Page)
public:
    int begins = 0, ends = 0;
    float dragged = 0;
    void OnBeginDrag(const Engine::PointerEventData&) override { ++begins; }
    void OnDrag(const Engine::PointerEventData& d) override { dragged += d.delta.x; }
    void OnEndDrag(const Engine::PointerEventData&) override { ++ends; }
};

TEST(EventSystem, DraggingAPageTakesThePressFromItsButton) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    GameObject* canvas = ::Test::MakeCanvas();
    GameObject* pageObject = ::Test::MakeRect(canvas, "Page", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
    pageObject->AddComponent<Image>();
    auto* page = pageObject->AddComponent<Page>();
    // The button spans x 340 to 740, so the long drag from 500 to 600 never leaves it. Its click
    // is lost because the page takes the drag, not because of where it ended.
    auto* button = MakeButton<StateLog>(pageObject, "Button", {540, 1500}, {400, 400});
    Clicks clicks;
    clicks.Watch(button);
    // Both a small wobble (a tap) and a long move end on the button.
    ::Test::Play(h, R"([{"t": 0.1, "drag": {"from": [540, 1500], "to": [545, 1500], "seconds": 0.1}},
                        {"t": 0.5, "drag": {"from": [500, 1500], "to": [600, 1500], "seconds": 0.2}}])");
    h.StepSeconds(1);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(page->begins, 1);
    EXPECT_EQ(page->ends, 1);
    // The button gets a pointer up for both gestures, the one the page took included.
    EXPECT_EQ(button->ups, 2);
    EXPECT_GT(page->dragged, 0);
}

TEST(Slider, PressingAndDraggingSetTheValueAndMoveTheFill) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    GameObject* canvas = ::Test::MakeCanvas();
    GameObject* sliderObject = ::Test::MakeRectAt(canvas, "Slider", {540, 1500}, {800, 60});
    sliderObject->AddComponent<Image>();
    GameObject* area = ::Test::MakeRect(sliderObject, "FillArea", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
    // Both horizontal anchors start at 0; the slider moves the right one to show its value.
    GameObject* fill = ::Test::MakeRect(area, "Fill", {{0, 0}, {0, 1}, {0, 0}, {0, 0}});
    fill->AddComponent<Image>();
    auto* slider = sliderObject->AddComponent<Engine::Slider>();
    slider->SetFillRect(fill->GetComponent<Engine::RectTransform>());
    slider->SetRange(0, 10);
    int changes = 0;
    slider->onValueChanged.AddListener([&] { ++changes; });
    // The track runs from x 140 to 940.
    ::Test::Play(h, R"([{"t": 0.1, "tap": [740, 1500]},
                        {"t": 0.4, "drag": {"from": [340, 1500], "to": [2000, 1500], "seconds": 0.2}}])");
    h.StepSeconds(0.3);
    // (740 - 140) / 800 = 0.75 of the track, which is 7.5 on a range of 0 to 10. The fill's right
    // anchor takes the same 0.75, putting its edge at x 740, under the tap.
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(fill->GetComponent<Engine::RectTransform>()->anchorMax().x, 0.75f, 1e-5f);
    EXPECT_NEAR(fill->GetComponent<Engine::RectTransform>()->worldCorners()[2].x, 740, 1e-2f);
    h.StepSeconds(0.6);
    // The drag ends at x 2000, far past the track's end at 940, so the value stops at the maximum.
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    const int before = changes;
    // 3.2 rounds to the 3 already held, so nothing changes and the listener is not called.
    slider->SetValue(3.2f);
    EXPECT_EQ(changes, before);
}

}  // namespace
