#pragma once
#include "engine/core/Math.h"
#include <array>

namespace Engine {

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    static Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap, empty (zero size) when there is none.
    Rect Intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// Four corners of a possibly rotated rectangle: bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vec2, 4>;

// The smallest axis-aligned rectangle around a quad.
Rect BoundsOf(const Quad& q);
// Inside or on the edge of a convex quad, whichever way it winds.
bool QuadContains(const Quad& q, Vec2 p);
// Separating-axis test of two convex quads; touching edges do not overlap.
bool QuadsOverlap(const Quad& a, const Quad& b);

}  // namespace Engine
