/*
 * Attaches a list of control points to their paths while the component is enabled and detaches
 * them when it is disabled.
 */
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
    // Remembered first because Leave clears m_Joined. Leaving comes before the swap, as it finds
    // the paths through the old list; while not joined, only the list is replaced.
    const bool joined = m_Joined;
    if (joined) Leave();
    m_Points = std::move(points);
    if (joined) Join();
}

void SplineConnection::Join() {
    m_Joined = true;
    for (const SplineControlPointRef& p : m_Points)
        if (SplinePath* path = p.path.Get()) path->AttachConnection(p.index, this);
}

void SplineConnection::Leave() {
    m_Joined = false;
    for (const SplineControlPointRef& p : m_Points)
        if (SplinePath* path = p.path.Get()) path->DetachConnection(this);
}

}  // namespace Engine
