/*
 * Extracts a camera's six clip planes and tests bounding spheres against them; a sphere just
 * outside a corner may still pass, but one that reaches into the view is not dropped.
 */
#include "engine/render/Frustum.h"

namespace Engine::Render {

Frustum::Frustum(const Mat4& m) {
    const auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    m_Planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Scaling w along with the normal makes each plane give a true distance, which can be compared
    // with a radius.
    for (Vec4& p : m_Planes) p /= glm::length(Vec3(p));
}

bool Frustum::Intersects(Vec3 center, float radius) const {
    for (const Vec4& p : m_Planes)
        if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
    return true;
}

}  // namespace Engine::Render
