/*
 * Lets the base class handle the contact first, then triggers the event that sets
 * HighScoreController following the record.
 */
#include "game/level/FinishController.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(FinishController);

void FinishController::OnInteraction(Engine::Collider& other) {
    Interactable::OnInteraction(other);
    Managers::EventManager::TriggerEvent(kOnFinish);
}

}  // namespace Corvane::Game
