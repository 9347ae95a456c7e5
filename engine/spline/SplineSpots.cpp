/*
 * Lays spots along a path and keeps them until the path, its version or the count differs from
 * what they were laid with. The check runs when spots() is called, so a moved path is picked up
 * then.
 */
#include "engine/spline/SplineSpots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/spline/SplinePath.h"

namespace Engine {

VR_REGISTER_COMPONENT(SplineSpots);

void SplineSpots::Reflect(Reflector& r) {
    r.Field("m_Path", m_Path);
    r.Field("m_Count", m_Count);
}

SplinePath* SplineSpots::path() const {
    if (SplinePath* p = m_Path.Get()) return p;
    return gameObject()->GetComponentInParent<SplinePath>();
}

const std::vector<SplineSpot>& SplineSpots::spots() const {
    const SplinePath* p = path();
    const uint32_t version = p ? p->version() : 0;
    if (p != m_LaidPath || version != m_LaidVersion || m_Count != m_LaidCount) {
        m_LaidPath = p;
        m_LaidVersion = version;
        m_LaidCount = m_Count;
        m_Spots.clear();
        if (p) Lay(*p, m_Count, m_Spots);
    }
    return m_Spots;
}

void SplineSpots::Lay(const SplinePath& path, int count, std::vector<SplineSpot>& out) {
    out.clear();
    for (int i = 0; i < count; ++i) {
        // The half step centres a spot in its share: a count of 4 gives 0.125, 0.375, 0.625 and
        // 0.875. A count of 0 gives none.
        const SplineSample s = path.SampleAtRelative((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        out.push_back({s.position, s.rotation, s.relative});
    }
}

}  // namespace Engine
