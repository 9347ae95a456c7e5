/*
 * Ties the overlay to play: while enabled it listens for PlayStart and PlayEnd, whose handlers
 * call the base screen's Show and Hide. OnDisable hands back the same two subscriptions.
 */
#include "game/ui/JoystickScreen.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include <cstdio>

namespace Corvane::UI {

VR_REGISTER_COMPONENT(JoystickScreen);

using Managers::EventManager;

void JoystickScreen::OnEnable() {
    Screen::OnEnable();
    EventManager::StartListening("PlayStart", {this, &JoystickScreen::OnPlayStart});
    EventManager::StartListening("PlayEnd", {this, &JoystickScreen::OnPlayEnd});
}

void JoystickScreen::OnDisable() {
    EventManager::StopListening("PlayStart", {this, &JoystickScreen::OnPlayStart});
    EventManager::StopListening("PlayEnd", {this, &JoystickScreen::OnPlayEnd});
}

void JoystickScreen::OnJoystickMove(Engine::Vec2 pos) {
    char text[64];
    // At most 63 characters and the terminator are written, so huge values are cut short; (0.5,
    // -1) reads "(0.50, -1.00)".
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", pos.x, pos.y);
    Engine::Log::Info(text);
}

void JoystickScreen::OnPlayStart(const Managers::EventPayload*) { Show(); }
void JoystickScreen::OnPlayEnd(const Managers::EventPayload*) { Hide(); }

}  // namespace Corvane::UI
