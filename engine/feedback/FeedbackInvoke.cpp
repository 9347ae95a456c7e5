/*
 * Each play that gets past the base class's checks invokes the reflected callback once, whatever
 * its position and intensity.
 */
#include "engine/feedback/FeedbackInvoke.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(FeedbackInvoke);

void FeedbackInvoke::Reflect(Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("onPlay", onPlay);
}

void FeedbackInvoke::OnPlay(Vec3, float) { onPlay.Invoke(); }

}  // namespace Engine
