#pragma once
#include "engine/ui/Slider.h"
#include "game/core/EventPayload.h"
#include "game/ui/Screen.h"
#include <cstdint>

namespace Corvane::UI {

// Covers the level while it is cleared and built, with the load's progress on its bar; with
// m_ShowEveryLoad off only the first load after the start shows it.
class SplashScreen : public Core::UI::Screen<SplashScreen> {
    VR_COMPONENT(SplashScreen)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show() override;
    void Hide() override;

    Engine::Ref<Engine::Slider> m_LoadingSlider;
    bool m_ShowEveryLoad = false;
    int32_t m_ShowCount = 0;

private:
    void OnLevelClearStart(const Managers::EventPayload* _params);
    void OnLevelSetupEnd(const Managers::EventPayload* _params);
};

}  // namespace Corvane::UI
