#pragma once
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplinePath.h"
#include <cstdint>

namespace Corvane::Game {

// Where paths meet, sends the runner's follower on along the connection's control point at a fixed
// position of its list.
class ConnectionSelectSystem : public Engine::SplineConnectionSelector {
    VR_COMPONENT(ConnectionSelectSystem)
public:
    void Reflect(Engine::Reflector& r) override;

    // A position the connection does not have keeps the follower on its path, with a warning.
    Engine::SplineControlPointRef SelectConnectedControlPoint(Engine::SplineFollower& caller,
                                                              const Engine::SplineConnection& connection,
                                                              const Engine::SplineControlPointRef& current) override;

    int32_t m_ConnectionIndex = 0;
};

}  // namespace Corvane::Game
