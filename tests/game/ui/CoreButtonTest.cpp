/*
 * Checks how a CoreButton colours its graphics, which state name it remembers and when a click
 * gets through. MakeButton puts a button with a frame and a label on a canvas and connects two
 * counters: one for the click feedback and one for the click listener. The tests drive it by
 * sending transitions directly, by calling its named state operations, or by playing scripted taps
 * through the harness.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackBase.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CoreButton.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

namespace CoreButtonTest {

using Corvane::Core::UI::CoreButton;
using Engine::Color;
using Engine::SelectionState;

// Lets the test send the button the transitions the toolkit sends it.
class OpenButton : public CoreButton {
    VR_COMPONENT(OpenButton)
public:
    using CoreButton::DoStateTransition;
};

// Stands in for a real click effect. It is added to the same object as the sequence the button
// plays, and that sequence triggers OnPlay, so plays counts the clicks that produced feedback.
class ClickCounter final : public Engine::FeedbackBase {
    VR_COMPONENT(ClickCounter)
public:
    int plays = 0;

protected:
    void OnPlay(Engine::Vec3, float) override { ++plays; }
};

struct Rig {
    OpenButton* button;
    Engine::Image* frame;
    Engine::Text* label;
    ClickCounter* clicks;
    int calls = 0;
};

// The five colours all differ, so a graphic left in another state's colour is noticed.
const Engine::ColorBlock kColors = [] {
    Engine::ColorBlock block;
    block.normalColor = {1, 1, 1, 1};
    block.highlightedColor = {0.9f, 0.9f, 0.8f, 1};
    block.pressedColor = {0.6f, 0.6f, 0.6f, 1};
    block.selectedColor = {0.95f, 1, 0.95f, 1};
    block.disabledColor = {0.4f, 0.4f, 0.4f, 0.5f};
    block.colorMultiplier = 2;  // the button's own tints ignore it
    return block;
}();

// A button at the centre of the reference screen with a label, wired to a click-feedback sequence.
// Held by pointer: its click listener counts into it.
std::unique_ptr<Rig> MakeButton() {
    auto made = std::make_unique<Rig>();
    Rig& rig = *made;
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    // The scripted taps aim at this same point; moving the button means changing them too.
    Engine::GameObject* go = ::Test::MakeRectAt(canvas, "Button", {540, 960}, {400, 160});
    rig.frame = go->AddComponent<Engine::Image>();
    Engine::GameObject* label = ::Test::MakeRect(go, "Label");
    rig.label = label->AddComponent<Engine::Text>();
    Engine::GameObject* feedback = Engine::GameObject::Create("Click");
    auto* sequence = feedback->AddComponent<Engine::FeedbackSequence>();
    rig.clicks = feedback->AddComponent<ClickCounter>();
    rig.button = go->AddComponent<OpenButton>();
    rig.button->SetColors(kColors);
    rig.button->m_ClickFeedback = sequence;
    rig.button->onClick.AddListener([&rig] { ++rig.calls; });
    return made;
}

// Checks the frame on the button itself and the label on its child, because a tint has to reach
// both.
void ExpectTint(const Rig& rig, Color c) {
    for (const Engine::Graphic* g : {static_cast<const Engine::Graphic*>(rig.frame), static_cast<const Engine::Graphic*>(rig.label)}) {
        const Color t = g->tint();
        EXPECT_FLOAT_EQ(t.r, c.r);
        EXPECT_FLOAT_EQ(t.g, c.g);
        EXPECT_FLOAT_EQ(t.b, c.b);
        EXPECT_FLOAT_EQ(t.a, c.a);
    }
}

TEST(CoreButton, EachStateTintsEveryGraphicWithItsColourAtOnce) {
    struct Case {
        SelectionState state;
        Color color;
        const char* afterNormal;    // m_ButtonState when the button was Normal before
        const char* afterDisabled;  // ... and when it was Disabled before
    } cases[] = {
        {SelectionState::Normal, kColors.normalColor, "Normal", "Normal"},
        {SelectionState::Highlighted, kColors.highlightedColor, "Normal", "Disabled"},
        {SelectionState::Pressed, kColors.pressedColor, "Normal", "Disabled"},
        {SelectionState::Selected, kColors.selectedColor, "Normal", "Disabled"},
        {SelectionState::Disabled, kColors.disabledColor, "Disabled", "Disabled"},
    };
    ::Test::Harness h(::Test::FixtureDir("screens"));
    const auto made = MakeButton();
    Rig& rig = *made;
    h.Step();
    // Each state is entered twice, once from Normal and once from Disabled, because the remembered
    // name depends on where the button came from. Normal and Disabled store their own names; the
    // others leave the name alone. Pressed thus reads "Normal" after Normal and "Disabled" after
    // Disabled.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        rig.button->DoStateTransition(SelectionState::Normal, false);
        rig.button->DoStateTransition(c.state, false);
        // Checked without stepping a frame, so a colour that faded in over time would fail here.
        ExpectTint(rig, c.color);
        EXPECT_EQ(rig.button->m_ButtonState, c.afterNormal);
        rig.button->DoStateTransition(SelectionState::Disabled, false);
        rig.button->DoStateTransition(c.state, false);
        EXPECT_EQ(rig.button->m_ButtonState, c.afterDisabled);
    }
}

TEST(CoreButton, TheNamedStateOperationsOnlyTint) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    const auto made = MakeButton();
    Rig& rig = *made;
    h.Step();
    rig.button->PressState();
    ExpectTint(rig, kColors.pressedColor);
    rig.button->DisableState();
    ExpectTint(rig, kColors.disabledColor);
    // The disabled tint is on, but the remembered name has not followed: these operations change
    // colours and leave the button's state as it was.
    EXPECT_EQ(rig.button->m_ButtonState, "Normal");
    rig.button->NormalState();
    ExpectTint(rig, kColors.normalColor);
}

TEST(CoreButton, ADisabledButtonPlaysNoClickFeedbackUntilItIsNormalAgain) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    const auto made = MakeButton();
    Rig& rig = *made;
    rig.button->SetInteractable(false);
    ::Test::Play(h, R"([{"t": 0.1, "tap": [540, 960]}, {"t": 0.5, "tap": [540, 960]}])");
    // Stops between the two taps, at 0.1 s and 0.5 s. The first meets a disabled button and must
    // count nowhere; the second, reached by the 0.4 s step below, meets an enabled one and counts
    // once in each counter.
    h.StepSeconds(0.3);
    EXPECT_EQ(rig.button->m_ButtonState, "Disabled");
    ExpectTint(rig, kColors.disabledColor);
    EXPECT_EQ(rig.clicks->plays, 0);
    EXPECT_EQ(rig.calls, 0);

    rig.button->SetInteractable(true);
    // The name changes within the call itself, before another frame runs.
    EXPECT_EQ(rig.button->m_ButtonState, "Normal");
    h.StepSeconds(0.4);
    EXPECT_EQ(rig.clicks->plays, 1);
    EXPECT_EQ(rig.calls, 1);
}

}  // namespace CoreButtonTest
