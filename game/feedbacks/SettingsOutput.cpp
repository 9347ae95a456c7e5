/*
 * Copies both player switches to the audio mixer and the haptics service.
 */
#include "game/feedbacks/SettingsOutput.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/HapticsService.h"
#include "game/feedbacks/PlayerSettings.h"

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(SettingsOutput);

void SettingsOutput::Apply() {
    // Muted is the opposite of the switch; without an audio module, haptics are still updated.
    if (Engine::AudioModule* audio = Engine::AudioModule::Find()) audio->SetMuted(!IsSoundOn());
    Engine::HapticsService::SetEnabled(IsHapticOn());
}

}  // namespace Corvane::Feedbacks
