/*
 * Builds the cubic pieces of a path and measures them into tables for look-ups by distance, by
 * parameter and by nearest point. Measure has to run after the segments are set: it samples each
 * one evenly in u, adds up arc length and stores points, distances and rotations under one shared
 * index. Sample i of segment s lies at s * k + i. Search and DistanceAt read the tables, while
 * NearestOnSegment starts from a sample and refines on the cubic itself.
 */
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineFrame.h"
#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Knot spacing of the centripetal variant; a floor keeps repeated points from dividing by zero.
float KnotStep(Vec3 from, Vec3 to) { return std::max(std::sqrt(glm::length(to - from)), 1e-4f); }

void GrowBoundsOnAxis(const SplineSegment& s, int axis, Vec3& lo, Vec3& hi) {
    // Extremes of one coordinate lie where its derivative 3d u^2 + 2c u + b vanishes.
    const float qa = 3.0f * s.d[axis], qb = 2.0f * s.c[axis], qc = s.b[axis];
    float roots[2];
    int count = 0;
    // Without a cubic term the derivative is a line with at most one root. For u - u^2, qb is -2
    // and qc is 1, so the root is 0.5.
    if (std::abs(qa) < 1e-9f) {
        if (std::abs(qb) > 1e-9f) roots[count++] = -qc / qb;
    } else {
        const float disc = qb * qb - 4.0f * qa * qc;
        if (disc >= 0) {
            const float root = std::sqrt(disc);
            roots[count++] = (-qb + root) / (2.0f * qa);
            roots[count++] = (-qb - root) / (2.0f * qa);
        }
    }
    for (int i = 0; i < count; ++i) {
        // Both ends are already in the bounds, since Measure takes in the samples at u = 0 and u =
        // 1 first.
        if (roots[i] <= 0 || roots[i] >= 1) continue;
        const Vec3 p = s.Position(roots[i]);
        lo[axis] = std::min(lo[axis], p[axis]);
        hi[axis] = std::max(hi[axis], p[axis]);
    }
}

// Arc length of one stretch of a segment by three-point Gauss-Legendre.
float StretchLength(const SplineSegment& s, float u0, float u1) {
    static constexpr float kNode = 0.7745966692f;
    const float mid = 0.5f * (u0 + u1), half = 0.5f * (u1 - u0);
    // The weights add up to 2, so a constant speed of 3 over u from 0 to 1 gives 0.5 * 2 * 3 = 3.
    return half * (5.0f / 9.0f * glm::length(s.Velocity(mid - half * kNode)) +
                   8.0f / 9.0f * glm::length(s.Velocity(mid)) +
                   5.0f / 9.0f * glm::length(s.Velocity(mid + half * kNode)));
}

}  // namespace

SplineSegment CatmullRomSegment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float t01 = KnotStep(p0, p1), t12 = KnotStep(p1, p2), t23 = KnotStep(p2, p3);
    // Tangents for uneven knots, scaled by t12 because u covers the knot span from p1 to p2 in
    // 0..1. With equal steps m1 comes to (p2 - p0) / 2.
    const Vec3 m1 = t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12) + (p2 - p1) / t12);
    const Vec3 m2 = t12 * ((p2 - p1) / t12 - (p3 - p1) / (t12 + t23) + (p3 - p2) / t23);
    SplineSegment s{};
    s.a = p1;
    s.b = m1;
    // Chosen so that at u = 1 the position is p2 and the velocity m2, which lets the next segment
    // carry on smoothly.
    s.c = -3.0f * p1 - 2.0f * m1 + 3.0f * p2 - m2;
    s.d = 2.0f * p1 + m1 - 2.0f * p2 + m2;
    return s;
}

void SplineCurveTable::Measure() {
    constexpr int k = kSamplesPerSegment;
    // Two segments give 2 * 32 + 1 = 65 samples, as the boundary sample is shared.
    const size_t count = segments.empty() ? 0 : segments.size() * k + 1;
    points.resize(count);
    distances.resize(count);
    rotations.resize(count);
    float total = 0;
    for (size_t s = 0; s < segments.size(); ++s) {
        SplineSegment& seg = segments[s];
        seg.boundsMin = seg.boundsMax = seg.a;
        for (int i = 0; i <= k; ++i) {
            const size_t index = s * k + i;
            const float u = static_cast<float>(i) / k;
            // At i = 0 no length is added: that sample is the previous segment's last one, written
            // again with the same total.
            if (i > 0) total += StretchLength(seg, static_cast<float>(i - 1) / k, u);
            points[index] = seg.Position(u);
            distances[index] = total;
            rotations[index] = FrameAt(seg, u).rotation;
            // Neighbours in one hemisphere, so that blending between them takes the short way.
            if (index > 0 && glm::dot(rotations[index], rotations[index - 1]) < 0) rotations[index] = -rotations[index];
            seg.boundsMin = glm::min(seg.boundsMin, points[index]);
            seg.boundsMax = glm::max(seg.boundsMax, points[index]);
        }
        for (int axis = 0; axis < 3; ++axis) GrowBoundsOnAxis(seg, axis, seg.boundsMin, seg.boundsMax);
    }
    inverseSpans.resize(count > 0 ? count - 1 : 0);
    for (size_t i = 0; i < inverseSpans.size(); ++i) {
        const float span = distances[i + 1] - distances[i];
        inverseSpans[i] = span > 0 ? 1.0f / span : 0.0f;
    }
}

int SplineCurveTable::Search(float distance) const {
    // upper_bound finds the first sample beyond the distance; the stretch starts one before it.
    // With distances 0, 1, 3, a look-up at 1 gives stretch 1, and at 3 the clamp turns 2 into 1.
    const int i = static_cast<int>(std::upper_bound(distances.begin(), distances.end(), distance) - distances.begin()) - 1;
    return std::clamp(i, 0, static_cast<int>(distances.size()) - 2);
}

float SplineCurveTable::DistanceAt(int segment, float u) const {
    constexpr int k = kSamplesPerSegment;
    const float x = u * k;
    // u = 1 gives x = 32, one past the last stretch; the clamp makes i 31 and the fraction 1.
    const int i = std::clamp(static_cast<int>(x), 0, k - 1);
    const size_t index = static_cast<size_t>(segment) * k + i;
    return distances[index] + (x - i) * (distances[index + 1] - distances[index]);
}

float SplineCurveTable::NearestOnSegment(int segment, Vec3 target, float& distanceSquared) const {
    constexpr int k = kSamplesPerSegment;
    const Vec3* first = points.data() + static_cast<size_t>(segment) * k;
    int bestIndex = 0;
    float best = glm::dot(first[0] - target, first[0] - target);
    for (int i = 1; i <= k; ++i) {
        const Vec3 d = first[i] - target;
        const float d2 = glm::dot(d, d);
        if (d2 < best) {
            best = d2;
            bestIndex = i;
        }
    }
    // Newton on (P(u) - target) . P'(u) = 0 between the neighbouring samples.
    const SplineSegment& s = segments[segment];
    const float lo = static_cast<float>(std::max(bestIndex - 1, 0)) / k;
    const float hi = static_cast<float>(std::min(bestIndex + 1, k)) / k;
    float u = static_cast<float>(bestIndex) / k;
    for (int iteration = 0; iteration < 6; ++iteration) {
        const Vec3 diff = s.Position(u) - target, v = s.Velocity(u);
        const float slope = glm::dot(v, v) + glm::dot(diff, s.Acceleration(u));
        // Where the squared distance does not curve upward, a Newton step could head for a
        // maximum, so the search stops.
        if (slope <= 1e-12f) break;
        const float next = std::clamp(u - glm::dot(diff, v) / slope, lo, hi);
        if (std::abs(next - u) < 1e-7f) {
            u = next;
            break;
        }
        u = next;
    }
    const Vec3 diff = s.Position(u) - target;
    const float refined = glm::dot(diff, diff);
    // A refinement that ended farther away than the best sample is dropped.
    if (refined <= best) {
        distanceSquared = refined;
        return u;
    }
    distanceSquared = best;
    return static_cast<float>(bestIndex) / k;
}

}  // namespace Engine
