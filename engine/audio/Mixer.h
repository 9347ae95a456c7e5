#pragma once
#include "engine/audio/ClipSamples.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct VoiceSettings {
    float gain = 1;   // the source's volume times its group's
    float pitch = 1;  // below 0 plays backwards
    bool loop = false;
};

// Sums playing voices into stereo output, resampling each clip by its rate and pitch. Not locked:
// the audio module serialises the device callback and the main thread.
class Mixer {
public:
    explicit Mixer(int outputRate) : m_Rate(outputRate) {}

    // Starts at `startFrame` (a sample index of the clip); returns the voice's id.
    uint64_t Start(std::shared_ptr<const ClipSamples> clip, double startFrame, const VoiceSettings& settings);
    void Stop(uint64_t id);
    void Set(uint64_t id, const VoiceSettings& settings);
    bool IsPlaying(uint64_t id) const;
    // The voice's position in clip samples, or -1 once it has ended.
    double Position(uint64_t id) const;
    size_t voiceCount() const { return m_Voices.size(); }
    // A muted mixer adds nothing to the output; its voices go on advancing.
    void SetMuted(bool muted) { m_Muted = muted; }
    bool muted() const { return m_Muted; }

    // Adds `frames` stereo frames into `out` (zero it first); null only advances the voices.
    void Mix(float* out, int frames);

private:
    struct Voice {
        uint64_t id;
        std::shared_ptr<const ClipSamples> clip;
        double position;
        VoiceSettings settings;
        bool done = false;
    };
    const Voice* Find(uint64_t id) const;
    void Render(Voice& v, float* out, int frames) const;
    void Skip(Voice& v, int frames) const;
    // Clip samples per output frame.
    double Step(const Voice& v) const;
    // Brings a looping voice back inside its clip; false, and done, once a single play has left it.
    static bool Wrap(Voice& v);

    int m_Rate;
    bool m_Muted = false;
    uint64_t m_NextId = 1;
    std::vector<Voice> m_Voices;
};

}  // namespace Engine
