/*
 * Starts the clip as a voice in the audio module and remembers that voice so that stopping can end
 * it. The play direction becomes the sign of the pitch and the choice of start sample.
 */
#include "engine/feedback/FeedbackPlaySound.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/TypeRegistry.h"
#include <cmath>

namespace Engine {

VR_REGISTER_COMPONENT(FeedbackPlaySound);

void FeedbackPlaySound::Reflect(Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("clip", clip);
    r.Field("mixerGroup", mixerGroup);
    r.Field("volume", volume);
    r.Field("pitch", pitch);
}

float FeedbackPlaySound::feedbackDuration() const {
    const AudioClip* c = clip.Get();
    // The sign of the pitch does not affect the length: a 3-second clip lasts 2 seconds at 1.5 and
    // at -1.5. A pitch of 0 gives 0 instead of a division by zero.
    return c && pitch != 0 ? c->length() / std::fabs(pitch) : 0.0f;
}

void FeedbackPlaySound::OnPlay(Vec3, float intensity) {
    AudioModule* audio = AudioModule::Find();
    const AudioClip* c = clip.Get();
    if (!audio || !c) return;
    PlayRequest request;
    request.volume = volume * Intensity(intensity);
    request.pitch = playingBackwards() ? -pitch : pitch;
    // The last valid index is samples() - 1; an empty clip starts at 0 rather than at -1.
    request.startSample = playingBackwards() && c->samples() > 0 ? static_cast<double>(c->samples() - 1) : 0.0;
    request.group = mixerGroup.Get();
    m_Voice = audio->Play(*c, request);
}

void FeedbackPlaySound::OnStop() {
    if (AudioModule* audio = AudioModule::Find(); audio && m_Voice) audio->Stop(m_Voice);
    m_Voice = 0;
}

}  // namespace Engine
