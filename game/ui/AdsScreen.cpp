/*
 * Adds a banner and a reward notice to the shared screen base, and switches its content on at
 * start. The banner follows the ads manager's flag when the screen is enabled, so a later change
 * of the flag shows at the next enabling.
 */
#include "game/ui/AdsScreen.h"
#include "engine/core/TypeRegistry.h"
#include "game/game_flow/AdsManager.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(AdsScreen);

void AdsScreen::Reflect(Engine::Reflector& r) {
    Screen::Reflect(r);
    r.Field("m_BannerLine", m_BannerLine);
    r.Field("m_RewardStatePopup", m_RewardStatePopup);
}

void AdsScreen::OnEnable() {
    Screen::OnEnable();
    const Managers::AdsManager* ads = Managers::AdsManager::Instance();
    if (Engine::GameObject* banner = m_BannerLine.Get(); banner && ads) banner->SetActive(ads->m_IsAdsActive);
}

void AdsScreen::Start() {
    Screen::Start();
    if (Engine::GameObject* content = Content()) content->SetActive(true);
}

}  // namespace Corvane::UI
