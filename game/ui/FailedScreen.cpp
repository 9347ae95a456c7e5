/*
 * Shows and hides itself on the level-fail events it listens to while enabled. The restart button
 * does no reloading of its own: it hands the request to the game manager.
 */
#include "game/ui/FailedScreen.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(FailedScreen);
VR_REGISTER_METHOD(FailedScreen, OnClickRestartBtn);

using Managers::EventManager;
using Managers::GameManager;

void FailedScreen::OnEnable() {
    Screen::OnEnable();
    EventManager::StartListening("LevelFailStart", {this, &FailedScreen::OnLevelFailStart});
    EventManager::StartListening("LevelFailEnd", {this, &FailedScreen::OnLevelFailEnd});
}

void FailedScreen::OnDisable() {
    EventManager::StopListening("LevelFailStart", {this, &FailedScreen::OnLevelFailStart});
    EventManager::StopListening("LevelFailEnd", {this, &FailedScreen::OnLevelFailEnd});
}

void FailedScreen::OnClickRestartBtn() {
    // Writing the state is the whole request, and the screen does not hide itself here; that waits
    // for the LevelFailEnd event.
    if (GameManager* game = GameManager::Instance()) game->m_State = GameManager::State::RestartLevel;
}

void FailedScreen::OnLevelFailStart(const Managers::EventPayload*) { Show(); }
void FailedScreen::OnLevelFailEnd(const Managers::EventPayload*) { Hide(); }

}  // namespace Corvane::UI
