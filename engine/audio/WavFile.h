#pragma once
#include "engine/audio/ClipSamples.h"
#include <string>

namespace Engine {

// Decodes a WAV file into float samples at its own rate (more than two channels are mixed down to
// two). False, with the reason in `error`, when the file cannot be read.
bool LoadWav(const std::string& path, ClipSamples& out, std::string& error);

}  // namespace Engine
