#pragma once
#include "engine/audio/Mixer.h"
#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
class AudioDevice;
class AudioMixerGroup;
class AudioSource;

struct PlayRequest {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double startSample = 0;
    AudioMixerGroup* group = nullptr;
    AudioSource* source = nullptr;  // whose volume, pitch and group the voice follows while it plays
    bool oneShot = false;           // beside the source's clip; it ignores the source's loop flag
    float volumeScale = 1;          // times the source's volume
};

// What was started, for tests and the trace; kept for the last kHistory sounds.
struct PlayedSound {
    std::string clip;
    std::string group;
    float volume;
    float pitch;
    uint64_t frame;
};

// The sound output: the platform's audio device when a window runs, else silent. Silent or not, voices
// advance in real time, so what plays and when it ends is the same headless.
class AudioModule final : public Module {
public:
    static constexpr int kRate = 48000;
    static constexpr size_t kHistory = 256;

    AudioModule();
    ~AudioModule() override;
    // The running engine's audio, or null.
    static AudioModule* Find();

    uint64_t Play(const AudioClip& clip, const PlayRequest& request);
    void Stop(uint64_t voice);
    bool IsPlaying(uint64_t voice) const;
    // In clip samples; -1 once the voice has ended.
    double Position(uint64_t voice) const;

    // Silences the whole output (the voices still advance); false again unmutes.
    void SetMuted(bool muted);
    bool muted() const { return m_Mixer.muted(); }

    // Without a device: keeps the mixed stereo output, at kRate, from now until StopRecording.
    void StartRecording();
    std::vector<float> StopRecording();

    bool deviceOpen() const { return m_Device != nullptr; }
    const std::vector<PlayedSound>& history() const { return m_History; }
    void ClearHistory() { m_History.clear(); }

    void EndFrame() override;
    void Quit() override;

private:
    struct Voice {
        uint64_t id;
        Ref<AudioSource> source;
        Ref<AudioMixerGroup> group;
        float volume;
        float pitch;
        bool loop;
        float volumeScale;
        bool oneShot;
    };
    void OpenDevice();
    void CloseDevice();
    void Lock() const;
    void Unlock() const;
    void Refresh(Voice& v);
    static VoiceSettings SettingsOf(const Voice& v);
    static void Callback(void* self, float* frames, int count);

    Mixer m_Mixer{kRate};
    std::vector<Voice> m_Voices;
    std::vector<PlayedSound> m_History;
    std::unique_ptr<AudioDevice> m_Device;
    double m_PendingFrames = 0;
    bool m_Recording = false;
    std::vector<float> m_Recorded;
};

}  // namespace Engine
