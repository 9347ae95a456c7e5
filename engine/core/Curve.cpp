/*
 * Builds keyframed curves and evaluates them. A time outside the keys is first wrapped into their
 * range, then a binary search finds the two keys around it and Hermite blends them. The search
 * needs keys in ascending time: AddKey keeps that order, while the factories store their two keys
 * as given.
 */
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include <algorithm>

namespace Engine {

namespace {
float Wrap(WrapMode mode, float time, float start, float length) {
    switch (mode) {
        // Wrapping works on time measured from the first key: on a curve that starts at 2, time 6
        // is wrapped as 4.
        case WrapMode::Loop: return start + Repeat(time - start, length);
        case WrapMode::PingPong: return start + PingPong(time - start, length);
        case WrapMode::Clamp: break;
    }
    return std::clamp(time, start, start + length);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are per unit of time, so they scale with the segment's length.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * dt + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * b.inTangent * dt;
}
}  // namespace

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Giving both tangents the segment's own slope reduces the cubic to a straight line; equal
    // times would divide by zero, so they get slope 0.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    AnimationCurve curve;
    curve.keys = {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
    return curve;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    AnimationCurve curve;
    curve.keys = {{t0, value, 0, 0}, {t1, value, 0, 0}};
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    AnimationCurve curve;
    // Flat tangents ease both ends: from (0, 0) to (1, 10), time 0.25 gives 1.5625 and time 0.5
    // gives 5.
    curve.keys = {{t0, v0, 0, 0}, {t1, v1, 0, 0}};
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    if (time < start) time = Wrap(preWrapMode, time, start, length);
    else if (time > keys.back().time) time = Wrap(postWrapMode, time, start, length);
    // Finds the first key strictly later than the time, so a time exactly on the last key finds
    // none and returns that key's value.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(float time, float value) {
    auto at = std::lower_bound(keys.begin(), keys.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
    // A key already at this exact time keeps its tangents and changes only its value.
    if (at != keys.end() && at->time == time) {
        at->value = value;
        return;
    }
    keys.insert(at, Keyframe{time, value, 0, 0});
}

}  // namespace Engine
