/*
 * Derives each selectable's state and turns changes of it into tints. Pointer handlers record
 * flags and a press may also select the object; Evaluate ranks those flags, the selection and
 * interactability into one state, and RefreshState calls DoStateTransition when the result differs
 * from the stored one. Enabling and disabling skip that comparison and apply their tint at once.
 */
#include "engine/ui/Selectable.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceStamp.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_COMPONENT(Selectable);
VR_REGISTER_COMPONENT(InitialSelection);

namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
LiveList<Selectable>& LiveSelectables() {
    static LiveList<Selectable> list;
    return list;
}
}  // namespace

void ColorBlock::Reflect(Reflector& r) {
    r.Field("normalColor", normalColor);
    r.Field("highlightedColor", highlightedColor);
    r.Field("pressedColor", pressedColor);
    r.Field("selectedColor", selectedColor);
    r.Field("disabledColor", disabledColor);
    r.Field("colorMultiplier", colorMultiplier);
    r.Field("fadeDuration", fadeDuration);
}

Color ColorBlock::TintFor(SelectionState state) const {
    // Indexed by the enum's value, so this order must follow SelectionState.
    const Color* byState[] = {&normalColor, &highlightedColor, &pressedColor, &selectedColor, &disabledColor};
    const Color c = *byState[static_cast<int>(state)];
    const float m = colorMultiplier;
    // Alpha is scaled too: the default disabled alpha of 0.5 with a multiplier of 0.5 gives 0.25.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::Reflect(Reflector& r) {
    r.Field("interactable", m_Interactable);
    r.Field("transition", m_Transition);
    r.Field("colors", m_Colors);
    r.Field("targetGraphic", m_TargetGraphic);
}

void Selectable::OnEnable() {
    LiveSelectables().Add(this, m_LiveIndex);
    // Set directly because RefreshState returns early on an equal state: an object starting out
    // Normal would never get its normal tint.
    m_State = Evaluate();
    DoStateTransition(m_State, true);
}

void Selectable::OnDisable() {
    LiveSelectables().Remove(m_LiveIndex);
    // Flags left set would bring the object back as Highlighted or Pressed when it is next
    // enabled.
    m_PointerInside = m_PointerDown = false;
    m_State = SelectionState::Normal;
    DoStateTransition(m_State, true);
}

const std::vector<Selectable*>& Selectable::Live() { return LiveSelectables().items(); }

void Selectable::SetInteractable(bool value) {
    m_Interactable = value;
    // While inactive the flag is just stored; OnEnable evaluates it later.
    if (isActiveAndEnabled()) RefreshState();
}

bool Selectable::IsInteractable() const {
    if (!m_Interactable) return false;
    // The groups are asked again once either count has moved. The content count starts at 1, so
    // the initial pair of zeros cannot match and the first call does ask.
    const std::pair asked{CanvasContentChanges(), Transform::laidOutChanges()};
    if (asked != m_GroupsAskedAt) {
        m_GroupsAllow = CanvasGroup::GroupsAllowInteraction(*gameObject());
        m_GroupsAskedAt = asked;
    }
    return m_GroupsAllow;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = m_TargetGraphic.Get()) return g;
    // Still null when the object has no graphic of its own, so callers must check.
    return GetComponent<Graphic>();
}

bool Selectable::hasSelection() const {
    const EventSystem* events = EventSystem::current();
    return events && events->currentSelectedGameObject() == gameObject();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Sliding off while held ends Pressed but keeps m_PointerDown, so sliding back on shows
    // Pressed again.
    if (m_PointerDown && m_PointerInside) return SelectionState::Pressed;
    if (hasSelection()) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    const SelectionState now = Evaluate();
    // Without this, a refresh every frame would keep restarting the fade.
    if (now == m_State) return;
    // Stored before the call, so an override that reads currentSelectionState sees the new state.
    m_State = now;
    DoStateTransition(now, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // With no transition the state is still tracked; just the tint is left out.
    if (m_Transition != Transition::ColorTint) return;
    if (Graphic* g = targetGraphic()) g->CrossFadeColor(m_Colors.TintFor(state), instant ? 0.0f : m_Colors.fadeDuration);
}

// Pointer handlers only note what happened; the event system settles the state once a frame, so a tap's
// enter and press in one frame make one transition.
void Selectable::OnPointerDown(const PointerEventData&) {
    // Noted even when not interactable, as Evaluate puts Disabled first; if interaction is allowed
    // during the press, the state can become Pressed.
    m_PointerDown = true;
    if (IsInteractable()) Select();
}

void Selectable::OnPointerUp(const PointerEventData&) { m_PointerDown = false; }
void Selectable::OnPointerEnter(const PointerEventData&) { m_PointerInside = true; }
void Selectable::OnPointerExit(const PointerEventData&) { m_PointerInside = false; }

void InitialSelection::Reflect(Reflector& r) { r.Field("selectable", m_Selectable); }

void InitialSelection::OnEnable() {
    // Needs a current event system at this point, since Select does nothing without one.
    if (Selectable* s = m_Selectable.Get()) s->Select();
}

}  // namespace Engine
