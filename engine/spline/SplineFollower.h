#pragma once
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineSample.h"
#include <cstdint>

namespace Engine {

class SplineConnectionSelector;

enum class SplineDirection : int32_t { Forward = 0, Backward = 1 };
// What an open path's end does to a follower; a closed path has no end.
enum class SplineEndMode : int32_t { Stop = 0, Loop = 1, PingPong = 2 };

// Carries its object along a path in the frame update, in scaled time, turned with the path.
// The object sits `offsetRadius` from the curve at `offsetAngle` degrees about it: 0 straight up,
// 90 to the right.
class SplineFollower final : public Component {
    VR_COMPONENT(SplineFollower)
public:
    void Reflect(Reflector& r) override;
    void Awake() override;
    void Update() override;

    SplinePath* path() const { return m_Path.Get(); }
    // Puts the follower on a path at its start position.
    void SetPath(SplinePath* path);

    float speed() const { return m_Speed; }
    void SetSpeed(float unitsPerSecond) { m_Speed = unitsPerSecond; }
    SplineDirection direction() const { return m_Direction; }
    void SetDirection(SplineDirection direction) { m_Direction = direction; }
    float offsetRadius() const { return m_OffsetRadius; }
    void SetOffsetRadius(float radius);
    float offsetAngle() const { return m_OffsetAngle; }
    void SetOffsetAngle(float degrees);
    float startPosition() const { return m_StartPosition; }
    void SetStartPosition(float relative) { m_StartPosition = relative; }
    // Switched off, the follower leaves its object where it is.
    bool follow() const { return m_Follow; }
    void SetFollow(bool value) { m_Follow = value; }
    SplineEndMode endMode() const { return m_EndMode; }
    void SetEndMode(SplineEndMode mode) { m_EndMode = mode; }
    // Asked at connections; when empty, the first selector on this object or below it.
    SplineConnectionSelector* selector() const;
    void SetSelector(SplineConnectionSelector* selector);

    // Where the follower is on its current path, in world units and as 0..1.
    float distance() const { return m_Distance; }
    float relativePosition() const;
    void SetDistance(float distance);
    void SetRelativePosition(float relative);
    // The point of the path the object was last placed at.
    const SplineSample& sample() const { return m_Sample; }

    // Moves `amount` world units in the travel direction, through connections and ends, and places the object.
    void Travel(float amount);

private:
    struct Event;
    Event NextEvent(const SplinePath& path, float total, float dirSign) const;
    bool TakeConnection(SplinePath& path, int controlPoint);
    bool ReachEnd(const SplinePath& path, float& dirSign);
    void Place(const SplinePath& path);

    Ref<SplinePath> m_Path;
    float m_Speed = 0;
    SplineDirection m_Direction = SplineDirection::Forward;
    float m_OffsetRadius = 0;
    float m_OffsetAngle = 0;
    float m_StartPosition = 0;
    bool m_Follow = true;
    SplineEndMode m_EndMode = SplineEndMode::Stop;
    Ref<SplineConnectionSelector> m_Selector;

    float m_Distance = 0;
    int m_Cursor = -1;
    SplineSample m_Sample;
    struct {
        float radius, angle, right, up;
    } m_Offset{0, 0, 0, 0};
};

}  // namespace Engine

VR_ENUM(Engine::SplineDirection, VR_ENUM_VALUE(Forward), VR_ENUM_VALUE(Backward));
VR_ENUM(Engine::SplineEndMode, VR_ENUM_VALUE(Stop), VR_ENUM_VALUE(Loop), VR_ENUM_VALUE(PingPong));
