#pragma once
#include "engine/core/Math.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineSample.h"
#include <cmath>

namespace Engine {

using Mat3 = glm::mat3;

// Fills tangent, up and rotation from a direction of travel and a wished-for up.
void SetFrame(SplineSample& sample, Vec3 direction, Vec3 up);
// The exact position and frame at a parameter of one segment.
SplineSample FrameAt(const SplineSegment& segment, float u);
// Position at a fraction of one of the table's sample stretches, with the frame blended between its
// two samples: cheap enough for every follower every frame. Distance and relative are left to the caller.
inline SplineSample SampleStretch(const SplineCurveTable& table, int stretch, float fraction) {
    constexpr unsigned k = SplineCurveTable::kSamplesPerSegment;
    const unsigned at = static_cast<unsigned>(stretch);
    SplineSample out;
    out.position = table.segments[at / k].Position((static_cast<float>(at % k) + fraction) * (1.0f / k));
    const Quat& q0 = table.rotations[at];
    const Quat& q1 = table.rotations[at + 1];
    const Quat q(q0.w + (q1.w - q0.w) * fraction, q0.x + (q1.x - q0.x) * fraction, q0.y + (q1.y - q0.y) * fraction,
                 q0.z + (q1.z - q0.z) * fraction);
    out.rotation = q * (1.0f / std::sqrt(glm::dot(q, q)));
    // The rotation's forward and up axes, read off it as a matrix's columns are.
    const Quat& r = out.rotation;
    const float x2 = r.x + r.x, y2 = r.y + r.y, z2 = r.z + r.z;
    const float xx = r.x * x2, yy = r.y * y2, zz = r.z * z2;
    const float xy = r.x * y2, xz = r.x * z2, yz = r.y * z2;
    const float wx = r.w * x2, wy = r.w * y2, wz = r.w * z2;
    out.tangent = {xz + wy, yz - wx, 1.0f - (xx + yy)};
    out.up = {xy - wz, 1.0f - (xx + zz), yz + wx};
    return out;
}

// The same at a parameter of one segment.
SplineSample SampleSegment(const SplineCurveTable& table, int segment, float u);

}  // namespace Engine
