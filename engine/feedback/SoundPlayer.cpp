/*
 * Connects the global sound event to the audio module: enabling registers a listener that builds a
 * play request from the event's values, and disabling removes it by the stored id. The listener
 * captures nothing, so it depends on no state of the component.
 */
#include "engine/feedback/SoundPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/SoundEvent.h"

namespace Engine {

VR_REGISTER_COMPONENT(SoundPlayer);

void SoundPlayer::OnEnable() {
    m_Listener = SoundEvent::Register([](AudioClip* clip, AudioMixerGroup* group, float volume, float pitch) {
        AudioModule* audio = AudioModule::Find();
        // An event without a clip, or one raised while there is no audio module, is dropped.
        if (!audio || !clip) return;
        PlayRequest request;
        request.volume = volume;
        request.pitch = pitch;
        request.group = group;
        // Backwards sounds start from their last sample.
        if (pitch < 0 && clip->samples() > 0) request.startSample = static_cast<double>(clip->samples() - 1);
        audio->Play(*clip, request);
    });
}

void SoundPlayer::OnDisable() {
    SoundEvent::Unregister(m_Listener);
    m_Listener = 0;
}

}  // namespace Engine
