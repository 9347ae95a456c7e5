/*
 * Ties a module to the nearest interactable while it is enabled, passing that object's events on
 * to the module's virtual handlers.
 */
#include "game/track/BaseInteractableModule.h"
#include "engine/core/GameObject.h"
#include "game/track/Interactable.h"

namespace Corvane::Game {

void BaseInteractableModule::Reflect(Engine::Reflector& r) { r.Field("m_UseModule", m_UseModule); }

// A subclass that overrides this must call it, or its handlers hear nothing. Without an owner the
// module stays silent.
void BaseInteractableModule::OnEnable() {
    interactable = gameObject()->GetComponentInParent<Interactable>();
    Interactable* owner = interactable.Get();
    if (!owner) return;
    owner->OnInteractionAction.Add(this, [this] { OnInteractionAction(); });
    owner->OnDamageAction.Add(this, [this](float damage) { OnDamageAction(damage); });
    owner->OnBreakAction.Add(this, [this] { OnBreakAction(); });
}

void BaseInteractableModule::OnDisable() {
    // Uses the owner stored by OnEnable, so the handlers leave the object they were added to even
    // if the module has since moved.
    Interactable* owner = interactable.Get();
    if (!owner) return;
    owner->OnInteractionAction.RemoveLast(this);
    owner->OnDamageAction.RemoveLast(this);
    owner->OnBreakAction.RemoveLast(this);
}

}  // namespace Corvane::Game
