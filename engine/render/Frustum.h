#pragma once
#include "engine/core/Math.h"
#include <array>

namespace Engine::Render {

// The six planes of a view-projection matrix (OpenGL clip depth), normals pointing in.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Intersects(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> m_Planes;
};

}  // namespace Engine::Render
