/*
 * Declares one shared asset that pairs a preview switch with a clip for each kind of vibration. It
 * only holds data: choosing and playing a clip is left to the code that reads it.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonAsset.h"

namespace Corvane::Feedbacks {

// Preview sounds that stand for each vibration where no phone vibrates (the editor).
class HapticSettings : public Core::Utilities::SingletonAsset<HapticSettings> {
    VR_ASSET(HapticSettings)
public:
    void Reflect(Engine::Reflector& r) override;

    // Previews stay off unless the asset's data turns them on.
    bool m_EditorSoundActive = false;
    // No clip is set by default, so readers must be ready for an unassigned one.
    Engine::Ref<Engine::AudioClip> m_SelectionSound;
    Engine::Ref<Engine::AudioClip> m_HeavySound;
    Engine::Ref<Engine::AudioClip> m_MediumSound;
    Engine::Ref<Engine::AudioClip> m_LightSound;
    Engine::Ref<Engine::AudioClip> m_RigidSound;
    Engine::Ref<Engine::AudioClip> m_SoftSound;
    Engine::Ref<Engine::AudioClip> m_SuccessSound;
    Engine::Ref<Engine::AudioClip> m_WarningSound;
    Engine::Ref<Engine::AudioClip> m_FailSound;
};

}  // namespace Corvane::Feedbacks
