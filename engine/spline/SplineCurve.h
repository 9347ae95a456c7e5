#pragma once
#include "engine/core/Math.h"
#include <vector>

namespace Engine {

// One cubic piece of a path, in world space: P(u) = a + u(b + u(c + u d)) for u in 0..1.
struct SplineSegment {
    Vec3 a, b, c, d;
    Vec3 upStart, upEnd;
    Vec3 boundsMin, boundsMax;

    Vec3 Position(float u) const { return a + u * (b + u * (c + u * d)); }
    Vec3 Velocity(float u) const { return b + u * (2.0f * c + u * 3.0f * d); }
    Vec3 Acceleration(float u) const { return 2.0f * c + u * 6.0f * d; }
};

// Centripetal Catmull-Rom through p1 and p2, with p0 and p3 as neighbours, as a cubic.
SplineSegment CatmullRomSegment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

// The curve of a path as built for queries: segments, and per segment `samples + 1` points with
// their distance from the start and their frame (shared at segment boundaries).
struct SplineCurveTable {
    int samplesPerSegment = 32;
    std::vector<SplineSegment> segments;
    std::vector<Vec3> points;
    std::vector<float> distances;
    std::vector<Quat> rotations;

    float length() const { return distances.empty() ? 0.0f : distances.back(); }
    // Fills `distances`, `points`, `rotations` and the segments' bounds from the segments.
    void Measure();
    // The segment and parameter at a distance within 0..length. `cursor` is the sample stretch the
    // last look-up landed in; starting from it makes walking along the path cheap. Any value is safe.
    void Locate(float distance, int& segment, float& u, int& cursor) const;
    float DistanceAt(int segment, float u) const;
    // The parameter on one segment nearest to `target`, and the squared distance there.
    float NearestOnSegment(int segment, Vec3 target, float& distanceSquared) const;
};

}  // namespace Engine
