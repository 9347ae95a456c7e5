#pragma once
#include <functional>

namespace Engine {

class AudioClip;
class AudioMixerGroup;

// The package's global sound-effect event: feedbacks raise it, a SoundPlayer in the scene plays it.
// Listeners hear it synchronously, in registration order.
class SoundEvent {
public:
    using Listener = std::function<void(AudioClip* clip, AudioMixerGroup* group, float volume, float pitch)>;

    static void Trigger(AudioClip* clip, AudioMixerGroup* group = nullptr, float volume = 1, float pitch = 1);
    static int Register(Listener listener);
    static void Unregister(int id);
};

}  // namespace Engine
