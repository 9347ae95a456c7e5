/*
 * Renders a described sound effect into a mono clip, one sample at a time. Each sample is the
 * volume times the envelope at that time times the wave at a running phase, and the phase grows by
 * the frequency of the moment.
 */
#include "engine/audio/Synth.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

namespace {
constexpr int kRate = 48000;

float Wave(Waveform wave, double phase, uint32_t& noise) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * frac));
        case Waveform::Square: return frac < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle: return static_cast<float>(frac < 0.5 ? 4 * frac - 1 : 3 - 4 * frac);
        case Waveform::Saw: return static_cast<float>(2 * frac - 1);
        case Waveform::Noise:
            // The state advances once per sample and ignores the phase, so the frequency sweep has
            // no effect on noise. The top 24 bits are scaled to the range from -1 up to just below
            // 1.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0;
}
float Envelope(const SynthDescription& d, float t) {
    const float releaseStart = d.duration - d.release;
    float level = d.sustain;
    // A zero attack or decay never reaches its division, because the time test fails first. With
    // attack 0.01, decay 0.05 and sustain 0.7, t = 0.035 gives 0.85.
    if (t < d.attack) level = t / d.attack;
    else if (t < d.attack + d.decay) level = 1 - (1 - d.sustain) * (t - d.attack) / d.decay;
    // Release scales whatever level was reached, so it still fades to zero when it overlaps the
    // attack or decay.
    if (t > releaseStart && d.release > 0) level *= std::max(0.0f, (d.duration - t) / d.release);
    return level;
}
}  // namespace

void SynthDescription::Reflect(Reflector& r) {
    r.Field("wave", wave);
    r.Field("startFrequency", startFrequency);
    r.Field("endFrequency", endFrequency);
    r.Field("duration", duration);
    r.Field("attack", attack);
    r.Field("decay", decay);
    r.Field("sustain", sustain);
    r.Field("release", release);
    r.Field("volume", volume);
}

ClipSamples Synthesize(const SynthDescription& d) {
    ClipSamples clip;
    clip.channels = 1;
    clip.frequency = kRate;
    const size_t frames = static_cast<size_t>(std::max(0.0f, d.duration) * kRate);
    clip.data.resize(frames);
    // The floor of 1 keeps the ratio below finite and positive.
    const double f0 = std::max(1.0f, d.startFrequency), f1 = std::max(1.0f, d.endFrequency);
    double phase = 0;
    uint32_t noise = 22222u;
    for (size_t i = 0; i < frames; ++i) {
        const double u = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
        // Equal steps of u multiply the frequency equally: from 220 to 880, the midpoint is 440.
        const double frequency = f0 * std::pow(f1 / f0, u);
        const float t = static_cast<float>(i) / kRate;
        clip.data[i] = d.volume * Envelope(d, t) * Wave(d.wave, phase, noise);
        // Summing the phase keeps the wave continuous while the frequency changes.
        phase += frequency / kRate;
    }
    return clip;
}

}  // namespace Engine
