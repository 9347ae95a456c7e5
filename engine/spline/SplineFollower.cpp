/*
 * Moves an object along a path at a set speed, turning or stopping at the ends and changing paths
 * at connections. The state is the current path, the direction and m_Distance along the path.
 * Update hands speed times frame time to Travel, which spends that length from event to event and
 * places the object once at the end. NextEvent finds what lies ahead, TakeConnection asks the
 * selector where to go on, and ReachEnd applies the end mode.
 */
#include "engine/spline/SplineFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplinePath.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

VR_REGISTER_COMPONENT(SplineFollower);

namespace {
// Ends and connections met in one step; more means a path too short for the speed.
constexpr int kMaxEventsPerTravel = 64;
}  // namespace

// The next thing ahead of the follower: a connected control point, or the end of an open path.
struct SplineFollower::Event {
    float gap = std::numeric_limits<float>::infinity();  // nothing ahead at all on a loop without connections
    int controlPoint = -1;                                // -1: the end
};

void SplineFollower::Reflect(Reflector& r) {
    r.Field("m_Path", m_Path);
    r.Field("m_Speed", m_Speed);
    r.Field("m_Direction", m_Direction);
    r.Field("m_OffsetRadius", m_OffsetRadius);
    r.Field("m_OffsetAngle", m_OffsetAngle);
    r.Field("m_StartPosition", m_StartPosition);
    r.Field("m_Follow", m_Follow);
    r.Field("m_EndMode", m_EndMode);
    r.Field("m_Selector", m_Selector);
}

// Sets the path it already holds for the side effect: the follower is placed at m_StartPosition.
void SplineFollower::Awake() { SetPath(m_Path.Get()); }

void SplineFollower::Update() {
    if (m_Follow) Travel(m_Speed * Time::deltaTime());
}

void SplineFollower::SetPath(SplinePath* path) {
    m_Path = path;
    // A path set here starts at m_StartPosition; TakeConnection writes m_Path directly so as to
    // land on the chosen control point instead.
    if (path) SetRelativePosition(m_StartPosition);
}

void SplineFollower::SetOffsetRadius(float radius) {
    m_OffsetRadius = radius;
    if (const SplinePath* path = m_Path.Get()) Place(*path);
}

void SplineFollower::SetOffsetAngle(float degrees) {
    m_OffsetAngle = degrees;
    if (const SplinePath* path = m_Path.Get()) Place(*path);
}

SplineConnectionSelector* SplineFollower::selector() const {
    if (SplineConnectionSelector* s = m_Selector.Get()) return s;
    return gameObject()->GetComponentInChildren<SplineConnectionSelector>();
}

void SplineFollower::SetSelector(SplineConnectionSelector* selector) { m_Selector = selector; }

float SplineFollower::relativePosition() const {
    const SplinePath* path = m_Path.Get();
    return path ? path->DistanceToRelative(m_Distance) : 0.0f;
}

void SplineFollower::SetDistance(float distance) {
    const SplinePath* path = m_Path.Get();
    if (!path) return;
    const float total = path->length();
    m_Distance = path->isLoop() ? Repeat(distance, total) : std::clamp(distance, 0.0f, total);
    Place(*path);
}

void SplineFollower::SetRelativePosition(float relative) {
    if (const SplinePath* path = m_Path.Get()) SetDistance(path->RelativeToDistance(relative));
}

SplineFollower::Event SplineFollower::NextEvent(const SplinePath& path, float total, float dirSign) const {
    Event e;
    const bool loop = path.isLoop();
    if (!loop) {
        // If the path has become shorter than m_Distance, a forward gap is held at 0 and the end
        // counts as reached at once.
        e.gap = std::max(dirSign > 0 ? total - m_Distance : m_Distance, 0.0f);
    }
    // A point exactly here was handled when the follower arrived; on a loop it comes round again.
    for (const SplinePath::AttachedConnection& a : path.connections()) {
        if (!a.connection || a.controlPoint < 0 || a.controlPoint >= path.controlPointCount()) continue;
        // The sign makes gaps ahead positive in both directions: going backward from 8, a point at
        // 5 gives (5 - 8) * -1 = 3.
        float gap = (path.DistanceOfControlPoint(a.controlPoint) - m_Distance) * dirSign;
        if (loop && gap <= 0) gap += total;
        // The <= lets a connection at the very end of an open path win over the end itself;
        // otherwise its selector would not be asked.
        if (gap > 0 && gap <= e.gap) {
            e.gap = gap;
            e.controlPoint = a.controlPoint;
        }
    }
    return e;
}

void SplineFollower::Travel(float amount) {
    // A negative amount reverses the way for this call and leaves m_Direction alone: Backward with
    // -2 travels forward by 2.
    float dirSign = (m_Direction == SplineDirection::Forward ? 1.0f : -1.0f) * (amount < 0 ? -1.0f : 1.0f);
    float remaining = std::abs(amount);
    SplinePath* path = m_Path.Get();
    if (!path) return;
    // The limit ends the loop when events use up little or no length; what remains of the amount
    // is then dropped.
    for (int i = 0; i < kMaxEventsPerTravel; ++i) {
        const float total = path->length();
        const float next = m_Distance + dirSign * remaining;
        // Most frames meet nothing: no connection on the path and no end within reach.
        const bool clear = path->connections().empty() && (path->isLoop() || (next > 0 && next < total));
        const Event e = clear ? Event{} : NextEvent(*path, total, dirSign);
        // Strictly greater, so landing exactly on an event counts as reaching it. With 5 left and
        // an end 3 away, 3 is spent and the loop goes on with 2.
        if (e.gap > remaining) {
            m_Distance = path->isLoop() ? Repeat(next, total) : next;
            break;
        }
        remaining -= e.gap;
        if (e.controlPoint >= 0) {
            // The same value NextEvent subtracts from, so the point's gap is exactly 0 next time
            // and it is not met again at once.
            m_Distance = path->DistanceOfControlPoint(e.controlPoint);
            TakeConnection(*path, e.controlPoint);
            // TakeConnection may have changed the path; the remaining length is spent on the one
            // now set, with dirSign kept.
            path = m_Path.Get();
            continue;
        }
        m_Distance = dirSign > 0 ? total : 0.0f;
        if (!ReachEnd(*path, dirSign)) break;
    }
    Place(*path);
}

bool SplineFollower::TakeConnection(SplinePath& path, int controlPoint) {
    SplineConnection* connection = path.ConnectionAt(controlPoint);
    SplineConnectionSelector* chooser = selector();
    if (!connection || !chooser) return false;
    const SplineControlPointRef current{Ref<SplinePath>(&path), controlPoint};
    const SplineControlPointRef next = chooser->SelectConnectedControlPoint(*this, *connection, current);
    if (next == current) return false;
    SplinePath* target = next.path.Get();
    if (!target || next.index < 0 || next.index >= target->controlPointCount()) {
        Log::Warning("SplineFollower on '" + gameObject()->Path() + "': the selector chose no control point of a path; staying on '" +
                     path.gameObject()->Path() + "'");
        return false;
    }
    m_Path = target;
    m_Distance = target->DistanceOfControlPoint(next.index);
    return true;
}

bool SplineFollower::ReachEnd(const SplinePath& path, float& dirSign) {
    // On a path without length each turn would reach an end again without using up any of the
    // amount.
    if (path.length() <= 0) return false;
    switch (m_EndMode) {
        case SplineEndMode::Stop:
            return false;
        case SplineEndMode::Loop:
            m_Distance = dirSign > 0 ? 0.0f : path.length();
            return true;
        case SplineEndMode::PingPong:
            // dirSign steers the rest of this Travel and m_Direction the later ones, so both flip.
            // Flipping m_Direction, rather than setting it from dirSign, also holds for a negative
            // amount.
            dirSign = -dirSign;
            m_Direction = m_Direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
            return true;
    }
    return false;
}

void SplineFollower::Place(const SplinePath& path) {
    m_Sample = path.SampleAtDistance(m_Distance, m_Cursor);
    Vec3 position = m_Sample.position;
    if (m_OffsetRadius != 0) {
        // Content and the debug panel write the fields directly; the sine and cosine follow them here.
        if (m_OffsetRadius != m_Offset.radius || m_OffsetAngle != m_Offset.angle) {
            const float angle = glm::radians(m_OffsetAngle);
            // Radius and angle are stored as the key of the cached pair. An angle of 0 shifts
            // along the path's up and 90 to its right: radius 2 at 90 degrees gives about 2 right
            // and 0 up.
            m_Offset = {m_OffsetRadius, m_OffsetAngle, std::sin(angle) * m_OffsetRadius, std::cos(angle) * m_OffsetRadius};
        }
        position += m_Sample.right() * m_Offset.right + m_Sample.up * m_Offset.up;
    }
    gameObject()->transform()->SetPositionAndRotation(position, m_Sample.rotation);
}

}  // namespace Engine
