#pragma once
#include "engine/core/Math.h"
#include <vector>

namespace Engine {

class Reflector;

// A point of a cross-section: x to the path's right, y along its up.
struct CrossSectionPoint {
    Vec2 position{0, 0};
    Vec2 normal{0, 1};
    void Reflect(Reflector& r);
    bool operator==(const CrossSectionPoint&) const = default;
};

// The 2-D shape a PathMesh sweeps along a path. Consecutive points are joined; two points at the
// same place make a hard corner (each keeps its own normal, nothing is drawn between them); repeating
// the first point at the end closes the shape.
struct CrossSection {
    std::vector<CrossSectionPoint> points;
    void Reflect(Reflector& r);

    // Smooth and closed, `sides` faces around; for rails.
    static CrossSection Circle(float radius, int sides);
    // A slab `width` across with its top at 0, `thickness` deep, and a kerb raised along each edge.
    static CrossSection Road(float width, float thickness, float kerbWidth, float kerbHeight);
};

}  // namespace Engine
