#pragma once
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include "game/core/SingletonAsset.h"

namespace Corvane::Core::UI {

// The templates screens are authored from; the running game reads none of them.
class UISettings : public Utilities::SingletonAsset<UISettings> {
    VR_ASSET(UISettings)
public:
    void Reflect(Engine::Reflector& r) override;

    Engine::TemplateRef m_ButtonBox;
    Engine::TemplateRef m_ButtonCircle;
    Engine::TemplateRef m_CurrencyBar;
    Engine::TemplateRef m_StaticLevelBar;
    Engine::TemplateRef m_SettingsBar;
    Engine::TemplateRef m_Tutorial;
};

}  // namespace Corvane::Core::UI
