/*
 * Gives a clip its samples, either decoded from a WAV file or synthesised from a description.
 * Loading from content goes through Reflect and then OnLoaded; clips made by code skip both and
 * get their name and samples directly.
 */
#include "engine/audio/AudioClip.h"
#include "engine/platform/WavFile.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_ASSET(AudioClip);

void AudioClip::Reflect(Reflector& r) {
    r.Field("file", file);
    r.Field("synth", synth);
}

void AudioClip::OnLoaded() {
    m_ClipName = name();
    // A file wins over a synth description; the description is used only when no file is named.
    if (file.empty()) {
        m_Samples = std::make_shared<ClipSamples>(Synthesize(synth));
        return;
    }
    // Decoded into a local first, so a failed read throws with m_Samples unchanged.
    ClipSamples decoded;
    std::string error;
    if (!LoadWav(Content::ContentPath(file), decoded.data, decoded.channels, decoded.frequency, error))
        throw ContentError("assets/" + path() + ".json", "", "file", "cannot read " + file + ": " + error);
    m_Samples = std::make_shared<ClipSamples>(std::move(decoded));
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, ClipSamples samples) {
    auto clip = std::make_unique<AudioClip>();
    clip->m_ClipName = std::move(name);
    clip->m_Samples = std::make_shared<ClipSamples>(std::move(samples));
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromSynth(std::string name, const SynthDescription& description) {
    return FromSamples(std::move(name), Synthesize(description));
}

// Seconds, from frames rather than single values: 24000 frames at 48000 Hz last 0.5 s. A frequency
// of 0 gives 0 instead of a division by zero.
float AudioClip::length() const {
    return m_Samples->frequency > 0 ? static_cast<float>(m_Samples->frames()) / static_cast<float>(m_Samples->frequency)
                                    : 0.0f;
}

}  // namespace Engine
