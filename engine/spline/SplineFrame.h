#pragma once
#include "engine/core/Math.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineSample.h"

namespace Engine {

using Mat3 = glm::mat3;

// Fills tangent, up and rotation from a direction of travel and a wished-for up.
void SetFrame(SplineSample& sample, Vec3 direction, Vec3 up);
// Position and frame at a parameter of one segment; distance and relative are left to the caller.
SplineSample SampleSegment(const SplineCurveTable& table, int segment, float u);

}  // namespace Engine
