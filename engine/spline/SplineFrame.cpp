#include "engine/spline/SplineFrame.h"
#include <algorithm>
#include <cmath>

namespace Engine {

void SetFrame(SplineSample& sample, Vec3 direction, Vec3 up) {
    const float len = glm::length(direction);
    const Vec3 forward = len > 1e-9f ? direction / len : kForward;
    Vec3 right = glm::cross(up, forward);
    // An up along the direction of travel says nothing; any square axis will do.
    if (glm::dot(right, right) < 1e-10f) right = glm::cross(std::abs(forward.y) < 0.9f ? kUp : kForward, forward);
    right = glm::normalize(right);
    sample.tangent = forward;
    sample.up = glm::cross(forward, right);
    sample.rotation = glm::quat_cast(Mat3(right, sample.up, forward));
}

SplineSample FrameAt(const SplineSegment& s, float u) {
    SplineSample out;
    out.position = s.Position(u);
    Vec3 direction = s.Velocity(u);
    // Where the curve stands still (a repeated point), the chord still tells the way.
    if (glm::dot(direction, direction) < 1e-12f) direction = s.Position(1) - s.Position(0);
    SetFrame(out, direction, glm::mix(s.upStart, s.upEnd, u));
    return out;
}

SplineSample SampleSegment(const SplineCurveTable& table, int segment, float u) {
    constexpr int k = SplineCurveTable::kSamplesPerSegment;
    const float x = u * k;
    const int i = std::clamp(static_cast<int>(x), 0, k - 1);
    return SampleStretch(table, segment * k + i, x - i);
}

}  // namespace Engine
