#pragma once
#include "engine/core/Math.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineSample.h"

namespace Engine {

using Mat3 = glm::mat3;

// Fills tangent, up and rotation from a direction of travel and a wished-for up.
void SetFrame(SplineSample& sample, Vec3 direction, Vec3 up);
// The exact position and frame at a parameter of one segment.
SplineSample FrameAt(const SplineSegment& segment, float u);
// Position at a parameter of one segment, with the frame blended between the table's samples: cheap
// enough for every follower every frame. Distance and relative are left to the caller.
SplineSample SampleSegment(const SplineCurveTable& table, int segment, float u);

}  // namespace Engine
