/*
 * Chooses the control point on which a follower goes on at a connection, by a configured index
 * into the connection's points.
 */
#include "game/runner/ConnectionSelectSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include <string>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ConnectionSelectSystem);

void ConnectionSelectSystem::Reflect(Engine::Reflector& r) { r.Field("m_ConnectionIndex", m_ConnectionIndex); }

Engine::SplineControlPointRef ConnectionSelectSystem::SelectConnectedControlPoint(
    Engine::SplineFollower&, const Engine::SplineConnection& connection, const Engine::SplineControlPointRef& current) {
    const auto& points = connection.points();
    // Valid indices run from 0 to one below the size: with 3 points, 2 picks the last, while 3 and
    // -1 fall through to the warning. A connection without points has no valid index and ends
    // there too.
    if (m_ConnectionIndex >= 0 && static_cast<size_t>(m_ConnectionIndex) < points.size())
        return points[static_cast<size_t>(m_ConnectionIndex)];
    Engine::Log::Warning("ConnectionSelectSystem on " + gameObject()->Path() + ": m_ConnectionIndex " +
                         std::to_string(m_ConnectionIndex) + " is not a point of the connection on " +
                         connection.gameObject()->Path() + "; staying on the path");
    return current;
}

}  // namespace Corvane::Game
