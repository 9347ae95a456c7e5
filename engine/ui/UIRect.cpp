/*
 * Provides the rectangle and convex quad tests used for clipping and hit checks.
 */
#include "engine/ui/UIRect.h"
#include <algorithm>

namespace Engine {

Rect Rect::Intersect(const Rect& o) const {
    const Vec2 lo = glm::max(min(), o.min());
    // Raising hi to at least lo keeps the size from going negative: spans 0 to 10 and 20 to 30
    // give lo = 20 and hi = 20, so width 0.
    const Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
    return MinMax(lo, hi);
}

Rect BoundsOf(const Quad& q) {
    Vec2 lo = q[0], hi = q[0];
    for (const Vec2& p : q) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Projects both quads on each edge normal of `a`; a gap on any axis separates them.
bool SeparatedAlongEdgesOf(const Quad& a, const Quad& b) {
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 edge = a[(i + 1) % 4] - a[i];
        // The normal is not unit length, which is fine because both quads' projections scale
        // alike. An edge of zero length projects everything to 0 and counts as a gap, so a quad
        // with a repeated corner overlaps nothing.
        const Vec2 axis{-edge.y, edge.x};
        float aMin = glm::dot(axis, a[0]), aMax = aMin;
        float bMin = glm::dot(axis, b[0]), bMax = bMin;
        for (size_t k = 1; k < 4; ++k) {
            const float pa = glm::dot(axis, a[k]), pb = glm::dot(axis, b[k]);
            aMin = std::min(aMin, pa);
            aMax = std::max(aMax, pa);
            bMin = std::min(bMin, pb);
            bMax = std::max(bMax, pb);
        }
        if (aMax <= bMin || bMax <= aMin) return true;
    }
    return false;
}
}  // namespace

bool QuadContains(const Quad& q, Vec2 p) {
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        // The sign tells on which side of the edge the point lies. A point on the edge gives 0 and
        // sets neither flag, leaving the other edges to decide.
        const float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        anyPositive |= c > 0;
        anyNegative |= c < 0;
    }
    // All on one side; a quad without area contains nothing.
    return anyPositive != anyNegative;
}

// Both calls are needed, as a gap may show only along the normals of one quad's edges.
bool QuadsOverlap(const Quad& a, const Quad& b) { return !SeparatedAlongEdgesOf(a, b) && !SeparatedAlongEdgesOf(b, a); }

}  // namespace Engine
