#pragma once
#include "engine/audio/ClipSamples.h"
#include "engine/core/Reflect.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// A short effect: a wave whose frequency sweeps from start to end (evenly in pitch) under an
// attack-decay-sustain-release envelope that fits inside `duration`.
struct SynthDescription {
    Waveform wave = Waveform::Sine;
    float startFrequency = 440;
    float endFrequency = 440;
    float duration = 0.2f;
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level held between decay and release
    float release = 0.05f;
    float volume = 0.5f;
    void Reflect(Reflector& r);
};

// Mono samples at 48 kHz; the noise wave is the same for the same description.
ClipSamples Synthesize(const SynthDescription& description);

}  // namespace Engine

VR_ENUM(Engine::Waveform, VR_ENUM_VALUE(Sine), VR_ENUM_VALUE(Square), VR_ENUM_VALUE(Triangle), VR_ENUM_VALUE(Saw),
        VR_ENUM_VALUE(Noise));
