/*
 * Gives track objects their shared life: a valid touch moves the state from None to Interacted,
 * and Break moves either to Broken. Modules are looked up among the children on enable, and
 * listeners hear of touches, damage and breaking through the three callbacks. Each object is also
 * listed from construction to destruction, enabled or not.
 */
#include "game/track/Interactable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "game/shooting/Bullet.h"
#include "game/track/ModuleDamageable.h"
#include "game/track/ModuleDropHat.h"
#include "game/track/ModuleMovement.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(Interactable);

namespace {
// A local static is built on first use, so the list exists before the first constructor adds to
// it.
std::vector<Interactable*>& ExistingList() {
    static std::vector<Interactable*> existing;
    return existing;
}
}  // namespace

// The size before the push is the index this object is about to get.
Interactable::Interactable() : m_ExistingIndex(ExistingList().size()) { ExistingList().push_back(this); }

// Removes in constant time by moving the last entry into the gap: from A, B, C, deleting A leaves
// C, B with C's index set to 0. Deleting the last entry just writes it onto itself.
Interactable::~Interactable() {
    auto& existing = ExistingList();
    existing[m_ExistingIndex] = existing.back();
    existing[m_ExistingIndex]->m_ExistingIndex = m_ExistingIndex;
    existing.pop_back();
}

const std::vector<Interactable*>& Interactable::Existing() { return ExistingList(); }

void Interactable::Reflect(Engine::Reflector& r) {
    r.Field("m_InteractionLayers", m_InteractionLayers);
    r.Field("m_InteractionTags", m_InteractionTags);
    r.Field("m_SingleInteraction", m_SingleInteraction);
    r.Field("m_Colliders", m_Colliders);
    r.Field("m_Container", m_Container);
    r.Field("m_InteractionFeedback", m_InteractionFeedback);
    r.Field("m_State", m_State);
}

void Interactable::OnEnable() { FindModules(); }

void Interactable::OnTriggerEnter(Engine::Collider& other) {
    if (IsValidInteraction(other)) OnInteraction(other);
}

void Interactable::FindModules() {
    m_ModuleDropHat = gameObject()->GetComponentInChildren<ModuleDropHat>();
    m_ModuleMovement = gameObject()->GetComponentInChildren<ModuleMovement>();
    m_ModuleDamageable = gameObject()->GetComponentInChildren<ModuleDamageable>();
}

bool Interactable::IsValidInteraction(Engine::Collider& other) {
    const Engine::GameObject* go = other.gameObject();
    if (!m_InteractionLayers.Contains(go->layer())) return false;
    // Layer and tag must both match, so an empty tag list admits nobody.
    return std::find(m_InteractionTags.begin(), m_InteractionTags.end(), go->tag()) != m_InteractionTags.end();
}

void Interactable::OnInteraction(Engine::Collider&) {
    if (m_State != State::None) return;
    // Set before the feedback and callbacks, so a listener that triggers another interaction is
    // turned away above.
    m_State = State::Interacted;
    if (m_InteractionFeedback) m_InteractionFeedback->PlayFeedbacks();
    if (m_SingleInteraction) ToggleColliders(false);
    OnInteractionAction.Invoke();
}

void Interactable::ToggleColliders(bool value) {
    for (const Engine::Ref<Engine::Collider>& collider : m_Colliders)
        if (collider) collider->SetEnabled(value);
}

void Interactable::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    // Stored before the listeners run, and even without a damage module, so the point is always
    // that of the latest hit passed here.
    m_LastHitPoint = hitPoint;
    const ModuleDamageable* module = m_ModuleDamageable.Get();
    if (!module || !module->m_UseModule) return;
    OnDamageAction.Invoke(bullet->m_Value);
}

void Interactable::Break() {
    if (m_State == State::Broken) return;
    m_State = State::Broken;
    // Breaking switches the listed colliders off even when m_SingleInteraction is false.
    ToggleColliders(false);
    OnBreakAction.Invoke();
}

}  // namespace Corvane::Game
