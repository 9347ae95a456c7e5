/*
 * Registers the settings asset and exposes its switch and nine clips to the reflector.
 */
#include "game/feedbacks/HapticSettings.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Feedbacks {

VR_REGISTER_ASSET(HapticSettings);

void HapticSettings::Reflect(Engine::Reflector& r) {
    // The key is a separate string, so renaming a member here or in the header does not rename the
    // key with it.
    r.Field("m_EditorSoundActive", m_EditorSoundActive);
    r.Field("m_SelectionSound", m_SelectionSound);
    r.Field("m_HeavySound", m_HeavySound);
    r.Field("m_MediumSound", m_MediumSound);
    r.Field("m_LightSound", m_LightSound);
    r.Field("m_RigidSound", m_RigidSound);
    r.Field("m_SoftSound", m_SoftSound);
    r.Field("m_SuccessSound", m_SuccessSound);
    r.Field("m_WarningSound", m_WarningSound);
    r.Field("m_FailSound", m_FailSound);
}

}  // namespace Corvane::Feedbacks
