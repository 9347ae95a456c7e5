/*
 * Lists the timing options for reflection; FeedbackBase reflects the struct as its nested timing
 * field, so feedbacks share one set of options.
 */
#include "engine/feedback/FeedbackTiming.h"

namespace Engine {

void FeedbackTiming::Reflect(Reflector& r) {
    r.Field("timescaleMode", timescaleMode);
    r.Field("initialDelay", initialDelay);
    r.Field("cooldownDuration", cooldownDuration);
    r.Field("constantIntensity", constantIntensity);
    r.Field("playDirection", playDirection);
    r.Field("duration", duration);
    r.Field("durationMultiplier", durationMultiplier);
}

}  // namespace Engine
