#pragma once
#include <string>
#include <vector>

namespace Engine {

// Decodes a WAV file into interleaved float samples at its own rate (more than two channels are mixed
// down to two). False, with the reason in `error`, when the file cannot be read.
bool LoadWav(const std::string& path, std::vector<float>& samples, int& channels, int& frequency, std::string& error);

}  // namespace Engine
