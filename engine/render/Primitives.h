#pragma once
#include "engine/core/Reflect.h"
#include "engine/render/Mesh.h"
#include <memory>

namespace Engine {

// The built-in meshes, sized like the usual editor primitives: a 1-unit cube, a sphere of diameter 1,
// a cylinder and capsule 2 high, a 10 x 10 plane facing up, a 1 x 1 quad facing -Z, a torus and a
// cone 1 across.
enum class PrimitiveType { None, Cube, Sphere, Cylinder, Capsule, Plane, Quad, Torus, Cone };

// Shared and never changed; the same mesh for every caller.
const std::shared_ptr<const Mesh>& GetPrimitiveMesh(PrimitiveType type);
// A fresh copy, for code that goes on to change it.
std::unique_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type);

}  // namespace Engine

VR_ENUM(Engine::PrimitiveType, VR_ENUM_VALUE(None), VR_ENUM_VALUE(Cube), VR_ENUM_VALUE(Sphere),
        VR_ENUM_VALUE(Cylinder), VR_ENUM_VALUE(Capsule), VR_ENUM_VALUE(Plane), VR_ENUM_VALUE(Quad),
        VR_ENUM_VALUE(Torus), VR_ENUM_VALUE(Cone));
