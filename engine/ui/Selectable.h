#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include <utility>
#include <vector>

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };

// A tint per selection state, times the multiplier, faded in over the fade duration.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    void Reflect(Reflector& r);
    // The state's colour with the multiplier applied.
    Color TintFor(SelectionState state) const;
};

// An element pointers can press, hover and select. Its state is, first match wins: Disabled when it or a
// canvas group above is not interactable, Pressed while a pointer pressed on it is over it, Selected while
// it is the selection, Highlighted while a pointer is over it, else Normal. The state is settled once a
// frame before Update (and at once when enabled or made (non-)interactable by code); each change goes
// through DoStateTransition, which tints the target graphic (by default the object's own graphic).
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
    VR_COMPONENT(Selectable)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors) { m_Colors = colors; }
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition t) { m_Transition = t; }
    SelectionState currentSelectionState() const { return m_State; }

    // Makes this the selection of the event system; the state follows at the next settling.
    void Select();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

    // Works out the state again; a change goes through DoStateTransition.
    void RefreshState(bool instant = false);
    // Every live selectable, for the event system's once-a-frame refresh.
    static const std::vector<Selectable*>& Live();

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool isPointerInside() const { return m_PointerInside; }
    bool isPointerDown() const { return m_PointerDown; }
    bool hasSelection() const;

private:
    template <class T>
    friend class LiveList;

    SelectionState Evaluate() const;

    bool m_Interactable = true;
    // What the groups above said, and the interface they were asked under: asked again after a change.
    mutable bool m_GroupsAllow = true;
    mutable std::pair<uint64_t, uint64_t> m_GroupsAskedAt{0, 0};
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;
    SelectionState m_State = SelectionState::Normal;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    int m_LiveIndex = -1;
};

// Selects an element when it is enabled, so a screen opens with its element selected.
class InitialSelection final : public Component {
    VR_COMPONENT(InitialSelection)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;

private:
    Ref<Selectable> m_Selectable;
};

}  // namespace Engine

VR_ENUM(Engine::SelectionState, VR_ENUM_VALUE(Normal), VR_ENUM_VALUE(Highlighted), VR_ENUM_VALUE(Pressed),
        VR_ENUM_VALUE(Selected), VR_ENUM_VALUE(Disabled));
VR_ENUM(Engine::Transition, VR_ENUM_VALUE(None), VR_ENUM_VALUE(ColorTint));
