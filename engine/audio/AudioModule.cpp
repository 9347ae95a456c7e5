/*
 * Keeps the list of playing voices and feeds their settings to the mixer. Play starts a voice in
 * the mixer and records it here under the mixer's id; EndFrame then drops ended voices and passes
 * on what their sources have changed. With a device open, the device pulls sound through Callback;
 * without one, EndFrame mixes the frame's share itself so voices still run out. Lock and Unlock
 * bracket the work on the mixer that Callback shares.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/AudioDevice.h"
#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine {

VR_REGISTER_MODULE(AudioModule, 60);

AudioModule::AudioModule() {
    if (!Runtime::Get().options().headless) OpenDevice();
}

AudioModule::~AudioModule() { CloseDevice(); }

AudioModule* AudioModule::Find() { return Runtime::Exists() ? Runtime::Get().GetModule<AudioModule>() : nullptr; }

void AudioModule::OpenDevice() { m_Device = AudioDevice::Open(kRate, &AudioModule::Callback, this); }

void AudioModule::CloseDevice() { m_Device.reset(); }

void AudioModule::Quit() { CloseDevice(); }

// Does nothing without a device, as there is then no callback to keep out.
void AudioModule::Lock() const {
    if (m_Device) m_Device->Lock();
}

void AudioModule::Unlock() const {
    if (m_Device) m_Device->Unlock();
}

void AudioModule::Callback(void* self, float* frames, int count) { static_cast<AudioModule*>(self)->m_Mixer.Mix(frames, count); }

uint64_t AudioModule::Play(const AudioClip& clip, const PlayRequest& r) {
    Voice v{0, Ref<AudioSource>(r.source), Ref<AudioMixerGroup>(r.group), r.volume, r.pitch, r.loop, r.volumeScale,
            r.oneShot};
    const AudioMixerGroup* group = v.group.Get();
    // The noted volume leaves out the group's volume, which can change while the sound plays.
    m_History.push_back({clip.clipName(), group ? group->name() : std::string(), r.volume * r.volumeScale, r.pitch,
                         Time::frameCount()});
    if (m_History.size() > kHistory) m_History.erase(m_History.begin());
    Lock();
    // The id was 0 until now. Starting with SettingsOf gives the first samples the same volume
    // formula that EndFrame applies later.
    v.id = m_Mixer.Start(clip.data(), r.startSample, SettingsOf(v));
    Unlock();
    m_Voices.push_back(v);
    return v.id;
}

void AudioModule::Stop(uint64_t voice) {
    Lock();
    m_Mixer.Stop(voice);
    Unlock();
    std::erase_if(m_Voices, [voice](const Voice& v) { return v.id == voice; });
}

bool AudioModule::IsPlaying(uint64_t voice) const {
    Lock();
    const bool playing = m_Mixer.IsPlaying(voice);
    Unlock();
    return playing;
}

double AudioModule::Position(uint64_t voice) const {
    Lock();
    const double position = m_Mixer.Position(voice);
    Unlock();
    return position;
}

void AudioModule::SetMuted(bool muted) {
    Lock();
    m_Mixer.SetMuted(muted);
    Unlock();
}

void AudioModule::StartRecording() {
    m_Recorded.clear();
    m_Recording = true;
}

std::vector<float> AudioModule::StopRecording() {
    m_Recording = false;
    return std::exchange(m_Recorded, {});
}

// A voice whose source is gone keeps its last values and plays on. A one-shot keeps the loop flag
// it was started with, so a looping source does not make it repeat.
void AudioModule::Refresh(Voice& v) {
    const AudioSource* s = v.source.Get();
    if (!s) return;
    v.volume = s->volume;
    v.pitch = s->pitch;
    v.group = s->outputAudioMixerGroup;
    if (!v.oneShot) v.loop = s->loop;
}

// The three volumes multiply: source 0.5, scale 0.8 and group 0.5 give 0.2. No group counts as 1.
VoiceSettings AudioModule::SettingsOf(const Voice& v) {
    const AudioMixerGroup* group = v.group.Get();
    return {v.volume * v.volumeScale * (group ? group->volume : 1.0f), v.pitch, v.loop};
}

void AudioModule::EndFrame() {
    Lock();
    // Ended voices go first, so the loop below sets only voices the mixer still plays.
    std::erase_if(m_Voices, [this](const Voice& v) { return !m_Mixer.IsPlaying(v.id); });
    for (Voice& v : m_Voices) {
        Refresh(v);
        m_Mixer.Set(v.id, SettingsOf(v));
    }
    if (!m_Device) {
        // The fraction of a frame is carried over so that rounding down loses no time: 0.0101 s is
        // 484.8 frames, of which 484 are mixed now and 0.8 waits for the next call.
        m_PendingFrames += static_cast<double>(Time::unscaledDeltaTime()) * kRate;
        const int frames = static_cast<int>(m_PendingFrames);
        m_PendingFrames -= frames;
        if (m_Recording) {
            const size_t at = m_Recorded.size();
            // Stereo takes two floats per frame, so 800 frames add 1600 values.
            m_Recorded.resize(at + static_cast<size_t>(frames) * 2, 0.0f);
            m_Mixer.Mix(m_Recorded.data() + at, frames);
        } else {
            m_Mixer.Mix(nullptr, frames);
        }
    }
    Unlock();
}

}  // namespace Engine
