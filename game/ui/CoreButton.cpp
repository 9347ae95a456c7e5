/*
 * Spreads a button's state colour over its whole hierarchy and plays a feedback on release. The
 * engine's selection changes arrive in DoStateTransition, which picks the colour, records whether
 * the button is disabled and passes the colour to ApplyState. OnPointerUp later reads that record
 * to decide whether the feedback may play. The registered state methods go straight to ApplyState
 * and bypass the record.
 */
#include "game/ui/CoreButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Corvane::Core::UI {

VR_REGISTER_COMPONENT(CoreButton);
VR_REGISTER_METHOD(CoreButton, NormalState);
VR_REGISTER_METHOD(CoreButton, HighLightState);
VR_REGISTER_METHOD(CoreButton, PressState);
VR_REGISTER_METHOD(CoreButton, SelectState);
VR_REGISTER_METHOD(CoreButton, DisableState);

namespace {
constexpr const char* kNormal = "Normal";
constexpr const char* kDisabled = "Disabled";
}  // namespace

void CoreButton::Reflect(Engine::Reflector& r) {
    Button::Reflect(r);
    r.Field("m_ButtonState", m_ButtonState);
    r.Field("m_ClickFeedback", m_ClickFeedback);
    r.Field("m_Inline", m_Inline);
    r.Field("m_Outline", m_Outline);
    r.Field("m_Shadow", m_Shadow);
    r.Field("m_Type", m_Type);
    r.Field("m_OutlineColor", m_OutlineColor);
    r.Field("m_InlineColor", m_InlineColor);
    r.Field("m_ShadowColor", m_ShadowColor);
    r.Field("m_ShadowDistance", m_ShadowDistance);
}

void CoreButton::DoStateTransition(Engine::SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    const Engine::ColorBlock& block = colors();
    Engine::Color color = block.normalColor;
    switch (state) {
        // Highlighted, Pressed and Selected leave m_ButtonState as it was. A button pressed from
        // Normal therefore still reads "Normal" when it is released, and its feedback plays.
        case Engine::SelectionState::Highlighted: color = block.highlightedColor; break;
        case Engine::SelectionState::Pressed: color = block.pressedColor; break;
        case Engine::SelectionState::Selected: color = block.selectedColor; break;
        case Engine::SelectionState::Disabled:
            color = block.disabledColor;
            m_ButtonState = kDisabled;
            break;
        default: m_ButtonState = kNormal; break;
    }
    // Comes after the base transition so that this tint is the last one applied. It takes effect
    // at once, even when the transition is not instant.
    ApplyState(color);
}

void CoreButton::OnPointerUp(const Engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    if (Engine::FeedbackSequence* click = m_ClickFeedback.Get(); click && m_ButtonState != kDisabled)
        click->PlayFeedbacks();
}

// These five change the tint and nothing else: DisableState greys nothing out for input and does
// not silence the click feedback, and the next real transition paints over them.
void CoreButton::NormalState() { ApplyState(colors().normalColor); }
void CoreButton::HighLightState() { ApplyState(colors().highlightedColor); }
void CoreButton::PressState() { ApplyState(colors().pressedColor); }
void CoreButton::SelectState() { ApplyState(colors().selectedColor); }
void CoreButton::DisableState() { ApplyState(colors().disabledColor); }

// Inactive graphics too: while the button is being enabled its children are not active yet, and a
// graphic shown later must not keep a stale tint.
void CoreButton::ApplyState(Engine::Color _color) {
    for (Engine::Graphic* graphic : gameObject()->GetComponentsInChildren<Engine::Graphic>(true))
        graphic->CrossFadeColor(_color, 0);
}

}  // namespace Corvane::Core::UI
