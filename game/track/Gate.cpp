/*
 * Keeps one passer from using a gate, or the gates tied to it, a second time. An accepted pass
 * records the passer here and in each related gate, and the validity test turns away whoever is on
 * that record.
 */
#include "game/track/Gate.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/track/GateLock.h"
#include <algorithm>

namespace Corvane::Game {

void Gate::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_UseLockObstacle", m_UseLockObstacle);
    r.Field("m_LockObstacle", m_LockObstacle);
    r.Field("m_LockObstacleHitCount", m_LockObstacleHitCount);
    r.Field("m_RelatedGates", m_RelatedGates);
    r.Field("m_InteractedObjects", m_InteractedObjects);
}

void Gate::OnValidate() { GateLock::Validate(m_LockObstacle.Get(), m_UseLockObstacle, m_LockObstacleHitCount); }

bool Gate::IsValidInteraction(Engine::Collider& other) {
    if (!Interactable::IsValidInteraction(other)) return false;
    const Engine::GameObject* passer = other.gameObject();
    // Passers are compared by game object, so two colliders on the same object count as one
    // passer.
    return std::none_of(m_InteractedObjects.begin(), m_InteractedObjects.end(),
                        [passer](const Engine::Ref<Engine::GameObject>& o) { return o.Get() == passer; });
}

void Gate::OnInteraction(Engine::Collider& other) {
    Interactable::OnInteraction(other);
    m_InteractedObjects.emplace_back(other.gameObject());
    // Only the gates listed here are closed, and their own lists are not followed, so each gate of
    // a row has to list the others.
    for (const Engine::Ref<Gate>& related : m_RelatedGates) {
        if (!related) continue;
        related->m_State = State::Interacted;
        related->m_InteractedObjects.emplace_back(other.gameObject());
    }
}

}  // namespace Corvane::Game
