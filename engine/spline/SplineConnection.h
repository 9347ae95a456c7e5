#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplinePath.h"
#include <cstdint>
#include <vector>

namespace Engine {

class Reflector;
class SplineFollower;

// A control point of a given path.
struct SplineControlPointRef {
    Ref<SplinePath> path;
    int32_t index = 0;
    void Reflect(Reflector& r);
    bool operator==(const SplineControlPointRef& other) const { return path == other.path && index == other.index; }
};

// Joins control points of several paths; a follower reaching one of them asks its selector where to go on.
class SplineConnection final : public Component {
    VR_COMPONENT(SplineConnection)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<SplineControlPointRef>& points() const { return m_Points; }
    void SetPoints(std::vector<SplineControlPointRef> points);

private:
    void Join();
    void Leave();

    std::vector<SplineControlPointRef> m_Points;
    bool m_Joined = false;
};

// The hook a follower asks, on reaching a connection, which control point to continue on.
// Returning `current` keeps the follower on its path.
class SplineConnectionSelector : public Component {
public:
    virtual SplineControlPointRef SelectConnectedControlPoint(SplineFollower& caller, const SplineConnection& connection,
                                                              const SplineControlPointRef& current) = 0;
};

}  // namespace Engine
