/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle rect. A
 * pointer press or drag becomes a fraction of the track and then a value; pointer input and the
 * value setters both end in Set, which clamps, stores, redraws and then notifies. The inline
 * setters for direction, whole numbers and rects only store their field, so the picture follows at
 * the next Set or OnEnable.
 */
#include "engine/ui/Slider.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>
#include <cmath>

namespace Engine {

VR_REGISTER_COMPONENT(Slider);

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("fillRect", m_FillRect);
    r.Field("handleRect", m_HandleRect);
    r.Field("direction", m_Direction);
    r.Field("minValue", m_MinValue);
    r.Field("maxValue", m_MaxValue);
    r.Field("wholeNumbers", m_WholeNumbers);
    r.Field("value", m_Value);
    r.Field("onValueChanged", onValueChanged);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Writes the field directly instead of calling Set, so enabling never invokes onValueChanged.
    m_Value = Clamped(m_Value);
    UpdateVisuals();
}

bool Slider::horizontal() const {
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft;
}
bool Slider::reversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float v) const {
    // The limits may be given in descending order, while std::clamp requires lo <= hi.
    const float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
    v = std::clamp(v, lo, hi);
    return m_WholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    return m_MaxValue == m_MinValue ? 0.0f : InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float n) { SetValue(m_MinValue + (m_MaxValue - m_MinValue) * Clamp01(n)); }

void Slider::SetRange(float minValue, float maxValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    // Runs the old value through the new limits, and listeners hear of it only if clamping moved
    // it.
    Set(m_Value, true);
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamped(v);
    const bool changed = clamped != m_Value;
    m_Value = clamped;
    // Redraws even for an unchanged value, because SetRange can alter the fraction it stands for.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke();
}

void Slider::UpdateVisuals() {
    const int axis = horizontal() ? 0 : 1;
    const float n = normalizedValue();
    if (RectTransform* fill = m_FillRect.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // A reversed fill grows from the far end: at n = 0.3 it spans 0.7 to 1 instead of 0 to
        // 0.3.
        if (reversed()) lo[axis] = 1 - n;
        else hi[axis] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        lo[axis] = hi[axis] = reversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // Anchors are fractions of the parent, so the pointer is measured against the parent of the
    // rect that moves.
    RectTransform* moved = m_HandleRect ? m_HandleRect.Get() : m_FillRect.Get();
    RectTransform* area = moved ? ParentRectTransform(*moved->gameObject()) : nullptr;
    if (!area) return;
    const int axis = horizontal() ? 0 : 1;
    const Rect r = area->rect();
    const float t = InverseLerp(r.min()[axis], r.max()[axis], area->ScreenToLocal(screen)[axis]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Engine
