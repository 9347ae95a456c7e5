/*
 * Builds outlines as point lists: a circle with smooth normals, and a road whose faces each bring
 * their own two points, so that its corners stay hard.
 */
#include "engine/spline/CrossSection.h"
#include "engine/core/Reflect.h"
#include <cmath>
#include <numbers>

namespace Engine {

void CrossSectionPoint::Reflect(Reflector& r) {
    r.Field("position", position);
    r.Field("normal", normal);
}

void CrossSection::Reflect(Reflector& r) { r.Field("points", points); }

CrossSection CrossSection::Circle(float radius, int sides) {
    CrossSection s;
    // Runs up to i == sides to repeat the first point; the modulo brings the angle back to exactly
    // 0 there. Four sides give 5 points, the last equal to the first.
    for (int i = 0; i <= sides; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % sides) / static_cast<float>(sides);
        const Vec2 n{std::sin(a), std::cos(a)};
        s.points.push_back({n * radius, n});
    }
    return s;
}

CrossSection CrossSection::Road(float width, float thickness, float kerbWidth, float kerbHeight) {
    const float w = width / 2, inner = w - kerbWidth, h = kerbHeight, t = -thickness;
    // Each face as its two ends with the face's normal, round the outline from the road's left edge.
    const struct {
        Vec2 from, to, normal;
    } faces[] = {
        {{-inner, 0}, {inner, 0}, {0, 1}},  {{inner, 0}, {inner, h}, {-1, 0}}, {{inner, h}, {w, h}, {0, 1}},
        {{w, h}, {w, t}, {1, 0}},           {{w, t}, {-w, t}, {0, -1}},        {{-w, t}, {-w, h}, {-1, 0}},
        {{-w, h}, {-inner, h}, {0, 1}},     {{-inner, h}, {-inner, 0}, {1, 0}},
    };
    CrossSection s;
    for (const auto& f : faces) {
        // A kerb without height or width shrinks some faces to a point. With only kerbHeight at 0,
        // two of the eight faces go and 12 points remain.
        if (f.from == f.to) continue;
        s.points.push_back({f.from, f.normal});
        s.points.push_back({f.to, f.normal});
    }
    return s;
}

}  // namespace Engine
