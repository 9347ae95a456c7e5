#include "engine/spline/SplineConnection.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/spline/SplinePath.h"

namespace Engine {

VR_REGISTER_COMPONENT(SplineConnection);

void SplineControlPointRef::Reflect(Reflector& r) {
    r.Field("path", path);
    r.Field("index", index);
}

void SplineConnection::Reflect(Reflector& r) { r.Field("m_Points", m_Points); }

void SplineConnection::OnEnable() { Join(); }

void SplineConnection::OnDisable() { Leave(); }

void SplineConnection::SetPoints(std::vector<SplineControlPointRef> points) {
    if (m_State.live) Leave();
    m_Points = std::move(points);
    if (m_State.live) Join();
}

void SplineConnection::Join() {
    for (const SplineControlPointRef& p : m_Points)
        if (SplinePath* path = p.path.Get()) path->AttachConnection(p.index, this);
}

void SplineConnection::Leave() {
    for (const SplineControlPointRef& p : m_Points)
        if (SplinePath* path = p.path.Get()) path->DetachConnection(this);
}

}  // namespace Engine
