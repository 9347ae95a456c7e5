/*
 * Registers the asset type and ties its template references to the field names under which the
 * reflector finds them.
 */
#include "game/ui/UISettings.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Core::UI {

VR_REGISTER_ASSET(UISettings);

void UISettings::Reflect(Engine::Reflector& r) {
    r.Field("m_ButtonBox", m_ButtonBox);
    r.Field("m_ButtonCircle", m_ButtonCircle);
    r.Field("m_CurrencyBar", m_CurrencyBar);
    r.Field("m_StaticLevelBar", m_StaticLevelBar);
    r.Field("m_SettingsBar", m_SettingsBar);
    r.Field("m_Tutorial", m_Tutorial);
}

}  // namespace Corvane::Core::UI
