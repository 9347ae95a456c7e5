#pragma once
#include "engine/core/Callback.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by stretching the fill rect's anchors and moving the
// handle's, and set by pressing or dragging over the handle's (else the fill's) parent rect.
// onValueChanged runs after each change; its listeners read value().
class Slider : public Selectable, public DragHandler {
    VR_COMPONENT(Slider)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;

    float value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value) { m_WholeNumbers = value; }
    SliderDirection direction() const { return m_Direction; }
    void SetDirection(SliderDirection d) { m_Direction = d; }
    RectTransform* fillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect) { m_FillRect = rect; }
    RectTransform* handleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect) { m_HandleRect = rect; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    PersistentCallback onValueChanged;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    bool horizontal() const;
    bool reversed() const;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
};

}  // namespace Engine

VR_ENUM(Engine::SliderDirection, VR_ENUM_VALUE(LeftToRight), VR_ENUM_VALUE(RightToLeft), VR_ENUM_VALUE(BottomToTop),
        VR_ENUM_VALUE(TopToBottom));
