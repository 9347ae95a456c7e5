/*
 * Opens the default SDL output, whose audio thread then calls the fill through Callback until the
 * destructor closes the device.
 */
#include "engine/platform/AudioDevice.h"
#include "engine/core/Log.h"
#include <SDL.h>
#include <cstring>
#include <string>

namespace Engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(int rate, Fill fill, void* user) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice(fill, user));
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &AudioDevice::Callback;
    // SDL keeps this raw pointer; it stays valid because returning the unique_ptr moves the
    // ownership, not the object.
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the device wants.
    device->m_Id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // With m_Id still 0 the destructor does nothing, so the subsystem is quit here, once.
    if (device->m_Id == 0) {
        Log::Warning(std::string("no audio device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so no fill runs before m_Id is stored.
    SDL_PauseAudioDevice(device->m_Id, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    if (m_Id == 0) return;
    SDL_CloseAudioDevice(m_Id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Lock() const { SDL_LockAudioDevice(m_Id); }

void AudioDevice::Unlock() const { SDL_UnlockAudioDevice(m_Id); }

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    auto* device = static_cast<AudioDevice*>(self);
    // A stereo float frame takes 8 bytes: 4096 bytes make 512 frames.
    device->m_Fill(device->m_User, reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace Engine
