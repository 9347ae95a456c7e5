/*
 * Puts the screen up on "LevelClearStart" and takes it down on "LevelSetupEnd", copying the game
 * manager's load progress to the slider on each update in which both exist. It listens from
 * OnEnable to OnDisable, which have to name the same pairs of event and handler.
 */
#include "game/ui/SplashScreen.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(SplashScreen);

using Managers::EventManager;

void SplashScreen::Reflect(Engine::Reflector& r) {
    Screen::Reflect(r);
    r.Field("m_LoadingSlider", m_LoadingSlider);
    r.Field("m_ShowEveryLoad", m_ShowEveryLoad);
    r.Field("m_ShowCount", m_ShowCount);
}

void SplashScreen::OnEnable() {
    Screen::OnEnable();
    EventManager::StartListening("LevelClearStart", {this, &SplashScreen::OnLevelClearStart});
    EventManager::StartListening("LevelSetupEnd", {this, &SplashScreen::OnLevelSetupEnd});
}

void SplashScreen::OnDisable() {
    EventManager::StopListening("LevelClearStart", {this, &SplashScreen::OnLevelClearStart});
    EventManager::StopListening("LevelSetupEnd", {this, &SplashScreen::OnLevelSetupEnd});
}

void SplashScreen::Update() {
    const Managers::GameManager* game = Managers::GameManager::Instance();
    if (Engine::Slider* slider = m_LoadingSlider.Get(); slider && game) slider->SetValue(game->m_LevelLoadProgression);
}

void SplashScreen::Show() {
    // With m_ShowEveryLoad off, the first call raises the count from 0 to 1 and later calls return
    // here, leaving it at 1.
    if (!m_ShowEveryLoad && m_ShowCount > 0) return;
    Screen::Show();
    ++m_ShowCount;
}

void SplashScreen::Hide() {
    // The count is already 1 after the first show, so a limit of 0 here would leave that screen
    // up.
    if (!m_ShowEveryLoad && m_ShowCount > 1) return;
    Screen::Hide();
}

void SplashScreen::OnLevelClearStart(const Managers::EventPayload*) { Show(); }
void SplashScreen::OnLevelSetupEnd(const Managers::EventPayload*) { Hide(); }

}  // namespace Corvane::UI
