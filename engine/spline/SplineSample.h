#pragma once
#include "engine/core/Math.h"

namespace Engine {

// One point of a path in world space, with its frame: forward along the path, up as authored.
struct SplineSample {
    Vec3 position{0, 0, 0};
    Vec3 tangent{0, 0, 1};  // unit, towards growing distance
    Vec3 up{0, 1, 0};       // unit, square to the tangent
    Quat rotation{1, 0, 0, 0};
    float distance = 0;  // world units from the start
    float relative = 0;  // 0 at the start, 1 at the end

    Vec3 right() const { return glm::cross(up, tangent); }
};

}  // namespace Engine
