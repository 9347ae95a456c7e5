/*
 * Offers the vertices of the object's MeshFilter mesh as a convex hull.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

VR_REGISTER_COMPONENT(MeshCollider);

ColliderGeometry MeshCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::ConvexHull;
    const auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh() : nullptr;
    // Points at the mesh's own vertices, not a copy; null without a filter or mesh.
    g.points = mesh ? &mesh->vertices() : nullptr;
    return g;
}

}  // namespace Engine
