/*
 * Adds playing clips into a stereo buffer by stepping a fractional read position through each. Mix
 * renders or merely advances the live voices, then erases the ended ones, so an id stops resolving
 * after the block in which its sound ran out. Wrap decides both looping and ending.
 */
#include "engine/audio/Mixer.h"
#include <algorithm>
#include <cmath>

namespace Engine {

uint64_t Mixer::Start(std::shared_ptr<const ClipSamples> clip, double startFrame, const VoiceSettings& settings) {
    const uint64_t id = m_NextId++;
    // Tested before the move below empties `clip`. A null or empty clip starts as done, so Mix
    // drops it without touching the clip.
    const bool empty = !clip || clip->frames() == 0;
    m_Voices.push_back({id, std::move(clip), startFrame, settings, empty});
    return id;
}

void Mixer::Stop(uint64_t id) {
    std::erase_if(m_Voices, [id](const Voice& v) { return v.id == id; });
}

void Mixer::Set(uint64_t id, const VoiceSettings& settings) {
    for (Voice& v : m_Voices)
        if (v.id == id) v.settings = settings;
}

const Mixer::Voice* Mixer::Find(uint64_t id) const {
    for (const Voice& v : m_Voices)
        if (v.id == id) return &v;
    return nullptr;
}

bool Mixer::IsPlaying(uint64_t id) const {
    const Voice* v = Find(id);
    return v && !v->done;
}

double Mixer::Position(uint64_t id) const {
    const Voice* v = Find(id);
    return v && !v->done ? v->position : -1.0;
}

void Mixer::Mix(float* out, int frames) {
    for (Voice& v : m_Voices) {
        if (v.done) continue;
        if (out && !m_Muted) Render(v, out, frames);
        else Skip(v, frames);
    }
    std::erase_if(m_Voices, [](const Voice& v) { return v.done; });
}

// A 24000 Hz clip on a 48000 Hz output moves 0.5 samples per frame at pitch 1, and -0.5 at pitch
// -1.
double Mixer::Step(const Voice& v) const { return static_cast<double>(v.clip->frequency) / m_Rate * v.settings.pitch; }

bool Mixer::Wrap(Voice& v) {
    const double length = static_cast<double>(v.clip->frames());
    if (v.position >= 0 && v.position < length) return true;
    if (!v.settings.loop) {
        v.done = true;
        return false;
    }
    // The floor serves both directions: in a clip of 100 frames, 250 becomes 50 and -0.5 becomes
    // 99.5.
    v.position -= std::floor(v.position / length) * length;
    return true;
}

void Mixer::Skip(Voice& v, int frames) const {
    v.position += Step(v) * frames;
    Wrap(v);
}

void Mixer::Render(Voice& v, float* out, int frames) const {
    const ClipSamples& c = *v.clip;
    const double step = Step(v);
    const size_t last = c.frames() - 1;
    for (int i = 0; i < frames; ++i) {
        if (!Wrap(v)) return;
        const size_t a = static_cast<size_t>(v.position);
        // The last frame blends with itself, which keeps the second read inside the data.
        const size_t b = std::min(a + 1, last);
        const float t = static_cast<float>(v.position - static_cast<double>(a));
        for (int ch = 0; ch < 2; ++ch) {
            const int src = std::min(ch, c.channels - 1);
            const float s0 = c.data[a * c.channels + src], s1 = c.data[b * c.channels + src];
            out[2 * i + ch] += v.settings.gain * (s0 + (s1 - s0) * t);
        }
        v.position += step;
    }
    // Marks a voice that ran out on the final step, so Mix erases it in this same call.
    Wrap(v);
}

}  // namespace Engine
