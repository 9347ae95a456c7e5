#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <cstdint>
#include <vector>

namespace Engine {

// Plays a clip on its object. Volume, pitch, loop and group changes apply to what is playing at the
// end of the frame. A negative pitch plays backwards from the start sample.
class AudioSource final : public Component {
    VR_COMPONENT(AudioSource)
public:
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays each time the source is enabled

    void Reflect(Reflector& r) override;

    // Restarts the clip from the start sample (then 0 again for the next Play).
    void Play();
    // Ends the clip and every one-shot of this source.
    void Stop();
    // Plays `oneShot` beside the clip, at this source's volume times `volumeScale`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    bool isPlaying() const;

    // The clip's playing position in samples; set before Play to start elsewhere.
    int timeSamples() const;
    void SetTimeSamples(int sample) { m_StartSample = sample; }

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t m_Voice = 0;
    std::vector<uint64_t> m_OneShots;
    int m_StartSample = 0;
};

}  // namespace Engine
