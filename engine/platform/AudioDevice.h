#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// The sound card, playing interleaved stereo float frames that `fill` writes (over silence) on the
// device's own thread.
class AudioDevice {
public:
    using Fill = void (*)(void* user, float* frames, int count);

    // Null, with the reason logged as a warning, when no device can be opened.
    static std::unique_ptr<AudioDevice> Open(int rate, Fill fill, void* user);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Holds the fill off while the caller changes what it reads.
    void Lock() const;
    void Unlock() const;

private:
    AudioDevice(Fill fill, void* user) : m_Fill(fill), m_User(user) {}
    static void Callback(void* self, unsigned char* stream, int bytes);

    Fill m_Fill;
    void* m_User;
    uint32_t m_Id = 0;
};

}  // namespace Engine
