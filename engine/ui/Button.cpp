/*
 * Passes a pointer click on to onClick, dropping it while the button is inactive, disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(Button);

void Button::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("onClick", onClick);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine
