#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace FeedbacksTest {

// Writes interleaved stereo float samples as a 16-bit PCM WAV file.
inline bool WriteWav(const std::string& path, const std::vector<float>& stereo, int rate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(2);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : stereo) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return static_cast<bool>(out);
}

// The sample frames at which a sound starts: loud after at least `quietFrames` frames of near silence.
inline std::vector<size_t> Onsets(const std::vector<float>& samples, int channels, size_t quietFrames) {
    std::vector<size_t> onsets;
    size_t quiet = quietFrames;
    for (size_t frame = 0; frame * channels < samples.size(); ++frame) {
        const bool loud = std::fabs(samples[frame * channels]) > 0.01f;
        if (loud && quiet >= quietFrames) onsets.push_back(frame);
        quiet = loud ? 0 : quiet + 1;
    }
    return onsets;
}

}  // namespace FeedbacksTest
