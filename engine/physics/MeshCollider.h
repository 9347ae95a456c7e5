#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// The convex hull of the vertices of the mesh that the MeshFilter on the same object holds, read
// when the collider enters the world; without a mesh it takes part in nothing.
class MeshCollider final : public Collider {
    VR_COMPONENT(MeshCollider)
public:
    ColliderGeometry Geometry() const override;
    // Reads the mesh again after code changed the MeshFilter.
    void Refresh() { GeometryChanged(); }
};

}  // namespace Engine
