/*
 * Forwards each show or hide request to the event bus with the id as payload. It keeps no record
 * of what is showing, so a repeated request sends a repeated event.
 */
#include "game/game_flow/TutorialManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(TutorialManager);
VR_REGISTER_METHOD(TutorialManager, ShowTutorial);
VR_REGISTER_METHOD(TutorialManager, HideTutorial);

void TutorialManager::ShowTutorial(const std::string& _id) {
    EventManager::TriggerEvent("OnTutorialShow", EventPayload{{"id", _id}});
}

void TutorialManager::HideTutorial(const std::string& _id) {
    EventManager::TriggerEvent("OnTutorialHide", EventPayload{{"id", _id}});
}

}  // namespace Corvane::Managers
