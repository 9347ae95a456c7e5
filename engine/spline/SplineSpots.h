#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplinePath.h"
#include <cstdint>
#include <vector>

namespace Engine {


// A placement spot along a path, in world space, turned with the path.
struct SplineSpot {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float relative = 0;
};

// `count` spots evenly spaced along a path, each in the middle of its share of the length, for
// placing objects and scenery; kept up to date with the path.
class SplineSpots final : public Component {
    VR_COMPONENT(SplineSpots)
public:
    void Reflect(Reflector& r) override;

    // The path on this object or its parents when empty.
    SplinePath* path() const;
    void SetPath(SplinePath* path) { m_Path = path; }
    int count() const { return m_Count; }
    void SetCount(int count) { m_Count = count; }
    const std::vector<SplineSpot>& spots() const;

    static void Lay(const SplinePath& path, int count, std::vector<SplineSpot>& out);

private:
    Ref<SplinePath> m_Path;
    int32_t m_Count = 0;

    mutable std::vector<SplineSpot> m_Spots;
    mutable uint32_t m_LaidVersion = 0;
    mutable const SplinePath* m_LaidPath = nullptr;
    mutable int32_t m_LaidCount = -1;
};

}  // namespace Engine
