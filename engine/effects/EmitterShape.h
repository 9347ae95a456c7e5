#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Engine {

// Point: from the centre in every direction. Sphere: from inside the ball, outwards. Cone: from a
// disc of `radius` facing forward (+Z), within `angle` degrees of forward. Box: from inside `size`,
// forward.
enum class EmitterShapeType { Point, Sphere, Cone, Box };

struct EmitterShape {
    EmitterShapeType type = EmitterShapeType::Cone;
    float radius = 0.5f;
    float angle = 25;
    Vec3 size{1, 1, 1};

    void Reflect(Reflector& r) {
        r.Field("type", type);
        r.Field("radius", radius);
        r.Field("angle", angle);
        r.Field("size", size);
    }

    // Where a particle starts and the unit direction it flies, in the emitter's space.
    struct Spawn {
        Vec3 position;
        Vec3 direction;
    };
    Spawn Sample() const;
};

}  // namespace Engine

VR_ENUM(Engine::EmitterShapeType, VR_ENUM_VALUE(Point), VR_ENUM_VALUE(Sphere), VR_ENUM_VALUE(Cone),
        VR_ENUM_VALUE(Box));
