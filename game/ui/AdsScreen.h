#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/RewardedStatePopUp.h"
#include "game/ui/Screen.h"

namespace Corvane::UI {

// The always-visible advert overlay: the banner strip while adverts are active, and the rewarded
// advert's notice.
class AdsScreen : public Core::UI::Screen<AdsScreen> {
    VR_COMPONENT(AdsScreen)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    // Shows the content while the screen's state stays Hidden.
    void Start() override;

    Engine::Ref<Engine::GameObject> m_BannerLine;
    Engine::Ref<RewardedStatePopUp> m_RewardStatePopup;
};

}  // namespace Corvane::UI
