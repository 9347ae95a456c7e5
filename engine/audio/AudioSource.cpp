/*
 * Lets a game object play one main clip and any number of one-shots through the audio module. The
 * source holds only voice ids, with 0 meaning no main voice; the module refers back to the source
 * to follow its volume, pitch and group. Disabling the source stops everything it started, and
 * without an audio module the calls do nothing.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(AudioSource);
VR_REGISTER_METHOD(AudioSource, Play);
VR_REGISTER_METHOD(AudioSource, Stop);

void AudioSource::Reflect(Reflector& r) {
    r.Field("clip", clip);
    r.Field("outputAudioMixerGroup", outputAudioMixerGroup);
    r.Field("volume", volume);
    r.Field("pitch", pitch);
    r.Field("loop", loop);
    r.Field("playOnAwake", playOnAwake);
}

void AudioSource::Play() {
    AudioModule* audio = AudioModule::Find();
    if (!audio) return;
    // The old voice ends before the clip is looked at, so Play with no clip still silences the
    // source. The start sample then stays for a later Play.
    if (m_Voice) audio->Stop(m_Voice);
    m_Voice = 0;
    const AudioClip* c = clip.Get();
    if (!c) return;
    PlayRequest request;
    request.volume = volume;
    request.pitch = pitch;
    request.loop = loop;
    request.startSample = m_StartSample;
    request.group = outputAudioMixerGroup.Get();
    request.source = this;
    m_Voice = audio->Play(*c, request);
    m_StartSample = 0;
}

void AudioSource::Stop() {
    AudioModule* audio = AudioModule::Find();
    if (!audio) return;
    if (m_Voice) audio->Stop(m_Voice);
    for (uint64_t v : m_OneShots) audio->Stop(v);
    m_Voice = 0;
    m_OneShots.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    AudioModule* audio = AudioModule::Find();
    if (!audio || !oneShot) return;
    // Forgets the one-shots that have ended, or the list would grow with each effect until Stop.
    std::erase_if(m_OneShots, [audio](uint64_t v) { return !audio->IsPlaying(v); });
    PlayRequest request;
    request.volume = volume;
    request.pitch = pitch;
    request.group = outputAudioMixerGroup.Get();
    request.source = this;
    request.oneShot = true;
    request.volumeScale = volumeScale;
    m_OneShots.push_back(audio->Play(*oneShot, request));
}

bool AudioSource::isPlaying() const {
    const AudioModule* audio = AudioModule::Find();
    if (!audio) return false;
    if (m_Voice && audio->IsPlaying(m_Voice)) return true;
    for (uint64_t v : m_OneShots)
        if (audio->IsPlaying(v)) return true;
    return false;
}

// Position gives -1 for an ended voice, so the answer falls back to the start sample: 0 after a
// Play, unless SetTimeSamples has set another since.
int AudioSource::timeSamples() const {
    const AudioModule* audio = AudioModule::Find();
    const double position = audio && m_Voice ? audio->Position(m_Voice) : -1.0;
    return position >= 0 ? static_cast<int>(position) : m_StartSample;
}

// Runs at each enable, so a source switched off and on again starts its clip anew.
void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
