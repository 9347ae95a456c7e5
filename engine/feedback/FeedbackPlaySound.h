#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/feedback/FeedbackBase.h"
#include <cstdint>

namespace Engine {

// Plays a clip once at a volume scaled by the play's intensity; backwards it plays the clip in
// reverse from its last sample. Stopping ends the sound.
class FeedbackPlaySound final : public FeedbackBase {
    VR_COMPONENT(FeedbackPlaySound)
public:
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> mixerGroup;
    float volume = 1;
    float pitch = 1;
    void Reflect(Reflector& r) override;

    // The clip's length at this pitch.
    float feedbackDuration() const override;

protected:
    void OnPlay(Vec3 position, float intensity) override;
    void OnStop() override;

private:
    uint64_t m_Voice = 0;
};

}  // namespace Engine
