#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

// Decoded or synthesised sound: interleaved float samples, one or two channels.
struct ClipSamples {
    std::vector<float> data;
    int channels = 1;
    int frequency = 48000;
    size_t frames() const { return channels > 0 ? data.size() / static_cast<size_t>(channels) : 0; }
};

}  // namespace Engine
