/*
 * Swaps a gate's face for its pieces; any argument may be null and skips its own step, and the
 * pieces are made active before their Fracture breaks them.
 */
#include "game/track/GateBreaking.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Fracture.h"
#include "engine/physics/Collider.h"

namespace Corvane::Game {

void GateBreaking::Break(Engine::Collider* ownCollider, Engine::GameObject* visible, Engine::GameObject* fractures) {
    if (ownCollider) ownCollider->SetEnabled(false);
    if (visible) visible->SetActive(false);
    if (!fractures) return;
    fractures->SetActive(true);
    if (Engine::Fracture* fracture = fractures->GetComponent<Engine::Fracture>()) fracture->Break();
}

}  // namespace Corvane::Game
