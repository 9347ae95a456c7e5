/*
 * Describes a clip asset's fields to the reflector and checks the loaded values once, throwing a
 * ContentError that names the offending field. Playback relies on these checks, since it divides
 * by the length.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_ASSET(AnimationClip);

void ClipCurve::Reflect(Reflector& r) {
    r.Field("path", path);
    r.Field("property", property);
    r.Field("curve", curve);
}

void AnimationEvent::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("function", function);
    r.Field("argument", argument);
}

void AnimationClip::Reflect(Reflector& r) {
    r.Field("length", length);
    r.Field("loop", loop);
    r.Field("curves", curves);
    r.Field("events", events);
}

void AnimationClip::OnLoaded() {
    const std::string file = "assets/" + path() + ".json";
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (!(length > 0)) throw ContentError(file, "", "length", "a clip's length must be above 0");
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string field = "events[" + std::to_string(i) + "]";
        // Both ends are allowed: with length 0.25, events at 0 and at 0.25 pass.
        if (events[i].time < 0 || events[i].time > length)
            throw ContentError(file, "", field + ".time", "the event lies outside the clip's length");
        if (events[i].function.empty()) throw ContentError(file, "", field + ".function", "the event names no method");
    }
}

}  // namespace Engine
