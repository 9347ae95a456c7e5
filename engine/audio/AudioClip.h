#pragma once
#include "engine/audio/ClipSamples.h"
#include "engine/audio/Synth.h"
#include "engine/core/Asset.h"
#include <memory>
#include <string>

namespace Engine {

// A sound: {"type": "AudioClip", "file": "sounds/Coin.wav"} or, without a file,
// {"type": "AudioClip", "synth": {"wave": "Square", "startFrequency": 880, ...}}.
class AudioClip final : public Asset {
    VR_ASSET(AudioClip)
public:
    std::string file;  // relative to the content folder
    SynthDescription synth;

    void Reflect(Reflector& r) override;
    // Decodes or synthesises the samples; an unreadable file is a content error.
    void OnLoaded() override;

    // A clip made by code, for effects built at run time and for tests.
    static std::unique_ptr<AudioClip> FromSamples(std::string name, ClipSamples samples);
    static std::unique_ptr<AudioClip> FromSynth(std::string name, const SynthDescription& description);

    const std::string& clipName() const { return m_ClipName; }
    float length() const;
    size_t samples() const { return m_Samples->frames(); }
    int channels() const { return m_Samples->channels; }
    int frequency() const { return m_Samples->frequency; }
    // Shared with the mixer, which may still play them after the clip is gone.
    const std::shared_ptr<const ClipSamples>& data() const { return m_Samples; }

private:
    std::shared_ptr<const ClipSamples> m_Samples = std::make_shared<ClipSamples>();
    std::string m_ClipName;
};

}  // namespace Engine
