/*
 * Reflects the pause length after the base fields; the play itself does nothing.
 */
#include "engine/feedback/FeedbackPause.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(FeedbackPause);

void FeedbackPause::Reflect(Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("pauseDuration", pauseDuration);
}

}  // namespace Engine
