/*
 * Shows the screen on "WaitPlayerActStart" and hides it on "WaitPlayerActEnd", listening from
 * OnEnable to OnDisable. The button only raises a flag on the game manager; the screen stays up
 * until the end event comes.
 */
#include "game/ui/WaitPlayerActScreen.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(WaitPlayerActScreen);
VR_REGISTER_METHOD(WaitPlayerActScreen, OnClickPlayBtn);

using Managers::EventManager;

void WaitPlayerActScreen::OnEnable() {
    Screen::OnEnable();
    EventManager::StartListening("WaitPlayerActStart", {this, &WaitPlayerActScreen::OnWaitPlayerActStart});
    EventManager::StartListening("WaitPlayerActEnd", {this, &WaitPlayerActScreen::OnWaitPlayerActEnd});
}

void WaitPlayerActScreen::OnDisable() {
    EventManager::StopListening("WaitPlayerActStart", {this, &WaitPlayerActScreen::OnWaitPlayerActStart});
    EventManager::StopListening("WaitPlayerActEnd", {this, &WaitPlayerActScreen::OnWaitPlayerActEnd});
}

void WaitPlayerActScreen::OnClickPlayBtn() {
    // Without a game manager the click is dropped. The flag is set here and not cleared, so
    // further clicks change nothing more.
    if (Managers::GameManager* game = Managers::GameManager::Instance()) game->m_IsPlayerAct = true;
}

void WaitPlayerActScreen::OnWaitPlayerActStart(const Managers::EventPayload*) { Show(); }
void WaitPlayerActScreen::OnWaitPlayerActEnd(const Managers::EventPayload*) { Hide(); }

}  // namespace Corvane::UI
