/*
 * Loads a WAV through SDL and converts it in memory to float samples, keeping its sample rate.
 */
#include "engine/platform/WavFile.h"
#include <SDL.h>
#include <cstring>

namespace Engine {

bool LoadWav(const std::string& path, std::vector<float>& samples, int& channels, int& frequency, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    channels = spec.channels > 2 ? 2 : spec.channels;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                          spec.freq) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return false;
    }
    // SDL converts in place, so the buffer needs room for the largest size on the way: 16-bit
    // samples double as floats, so 1000 bytes need at least 2000.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // len_cvt is the size after conversion; when none was needed, the bytes are floats already.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    frequency = spec.freq;
    samples.resize(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return true;
}

}  // namespace Engine
