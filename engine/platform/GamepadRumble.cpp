/*
 * Keeps one game controller open and sends it rumble, with Attached checking before each request
 * that it is still there.
 */
#include "engine/platform/GamepadRumble.h"
#include <SDL.h>

namespace Engine {

struct GamepadRumble::Controller {
    SDL_GameController* pad;
};

std::unique_ptr<GamepadRumble> GamepadRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    return std::unique_ptr<GamepadRumble>(new GamepadRumble());
}

GamepadRumble::~GamepadRumble() {
    if (m_Controller) SDL_GameControllerClose(m_Controller->pad);
    delete m_Controller;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadRumble::Rumble(uint16_t low, uint16_t high, uint32_t milliseconds) {
    if (Controller* c = Attached()) SDL_GameControllerRumble(c->pad, low, high, milliseconds);
}

GamepadRumble::Controller* GamepadRumble::Attached() {
    if (m_Controller && SDL_GameControllerGetAttached(m_Controller->pad)) return m_Controller;
    // An unplugged pad's handle still has to be closed, before the scan below replaces it.
    if (m_Controller) SDL_GameControllerClose(m_Controller->pad);
    delete m_Controller;
    m_Controller = nullptr;
    // With no pad attached, each request scans again and stops at the first controller that opens.
    for (int i = 0; i < SDL_NumJoysticks() && !m_Controller; ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* pad = SDL_GameControllerOpen(i)) m_Controller = new Controller{pad};
    return m_Controller;
}

}  // namespace Engine
