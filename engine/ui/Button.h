#pragma once
#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A selectable that calls onClick when a pointer presses and releases over it while it is interactable.
// Content wires onClick as {"calls": [{"target": "id", "method": "Name"}]}.
class Button : public Selectable, public PointerClickHandler {
    VR_COMPONENT(Button)
public:
    void Reflect(Reflector& r) override;
    void OnPointerClick(const PointerEventData& data) override;

    PersistentCallback onClick;
};

}  // namespace Engine
