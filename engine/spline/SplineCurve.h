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
// their distance from the start and their frame (shared at segment boundaries). The stretch between
// two neighbouring samples is the unit of every look-up along the path.
struct SplineCurveTable {
    // A power of two, so that a stretch's segment and place in it are a shift and a mask.
    static constexpr int kSamplesPerSegment = 32;
    std::vector<SplineSegment> segments;
    std::vector<Vec3> points;
    std::vector<float> distances;
    // Per stretch, 1 / its length (0 where it has none): a look-up multiplies instead of dividing.
    std::vector<float> inverseSpans;
    std::vector<Quat> rotations;

    float length() const { return distances.empty() ? 0.0f : distances.back(); }
    // Fills `distances`, `inverseSpans`, `points`, `rotations` and the segments' bounds from the segments.
    void Measure();
    // The stretch holding a distance within 0..length, and how far into it it lies (0..1). `cursor`
    // is the stretch the last look-up landed in; starting from it makes walking along the path cheap.
    // Any value is safe.
    int Locate(float distance, int cursor, float& fraction) const {
        const int last = static_cast<int>(distances.size()) - 2;
        const float* d = distances.data();
        int i = cursor < 0 ? 0 : cursor > last ? last : cursor;
        // A follower moves a stretch or two per frame; look there before searching the whole table.
        for (int step = 0;; ++step) {
            const bool before = distance < d[i], after = i < last && !(distance < d[i + 1]);
            if (!before && !after) break;
            if (step == 4 || (before && i == 0)) {
                i = Search(distance);
                break;
            }
            i += before ? -1 : 1;
        }
        const float f = (distance - d[i]) * inverseSpans[i];
        fraction = f < 0 ? 0.0f : f > 1 ? 1.0f : f;
        return i;
    }
    float DistanceAt(int segment, float u) const;
    // The parameter on one segment nearest to `target`, and the squared distance there.
    float NearestOnSegment(int segment, Vec3 target, float& distanceSquared) const;

private:
    int Search(float distance) const;
};

}  // namespace Engine
