#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineSample.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Reflector;
class SplineConnection;

// A control point in the path object's own space.
struct SplineControlPoint {
    Vec3 position{0, 0, 0};
    Vec3 up{0, 1, 0};
    void Reflect(Reflector& r);
    bool operator==(const SplineControlPoint&) const = default;
};

// A smooth curve through control points (centripetal Catmull-Rom; straight between two points).
// Every query takes and gives world space, so the path object may be moved, turned or scaled; the
// curve is measured in world units. Queries allocate nothing once the curve is built.
class SplinePath final : public Component {
    VR_COMPONENT(SplinePath)
public:
    SplinePath();
    ~SplinePath() override;
    void Reflect(Reflector& r) override;

    const std::vector<SplineControlPoint>& controlPoints() const { return m_ControlPoints; }
    int controlPointCount() const { return static_cast<int>(m_ControlPoints.size()); }
    void SetControlPoints(std::vector<SplineControlPoint> points);
    void SetControlPoint(int index, const SplineControlPoint& point);
    // A closed path needs three points; with fewer it stays open.
    bool closed() const { return m_Closed; }
    bool isLoop() const { return m_Closed && m_ControlPoints.size() >= 3; }
    void SetClosed(bool value);

    float length() const {
        EnsureCurve();
        return m_Length;
    }
    int segmentCount() const;
    float DistanceOfControlPoint(int index) const;
    float RelativeToDistance(float relative) const;
    float DistanceToRelative(float distance) const;

    // Distances beyond the ends clamp, or wrap on a closed path.
    SplineSample SampleAtDistance(float distance) const;
    // The same, starting the look-up where the last one landed: for callers walking along the path.
    // `cursor` may hold any value; -1 to begin with.
    SplineSample SampleAtDistance(float distance, int& cursor) const;
    SplineSample SampleAtRelative(float relative) const;
    // The nearest point of the whole curve to a world position.
    SplineSample Nearest(Vec3 worldPosition) const;

    // Grows whenever the curve changes in world space: points edited or the path object moved.
    uint32_t version() const;

    // The connection joined to a control point, or null. Connections join themselves.
    SplineConnection* ConnectionAt(int controlPoint) const;
    void AttachConnection(int controlPoint, SplineConnection* connection);
    void DetachConnection(const SplineConnection* connection);
    struct AttachedConnection {
        int32_t controlPoint = 0;
        Ref<SplineConnection> connection;
    };
    const std::vector<AttachedConnection>& connections() const { return m_Connections; }

private:
    struct Curve;
    // Every query starts here, so the common case of nothing changed stays inline.
    const Curve& EnsureCurve() const {
        if (!m_PointsChanged && gameObject()->transform()->worldChanges() == m_SeenWorldChanges) return *m_Curve;
        return RefreshCurve();
    }
    const Curve& RefreshCurve() const;
    // Where a path has no segment: its one point, or the object's place.
    SplineSample SampleOfAPoint() const;
    void MarkChanged() { m_PointsChanged = true; }

    std::vector<SplineControlPoint> m_ControlPoints;
    bool m_Closed = false;
    std::vector<AttachedConnection> m_Connections;
    // True until the curve is first built, and after each edit of the points.
    mutable bool m_PointsChanged = true;
    // Of the path's transform when its matrix was last compared with the curve's.
    mutable uint32_t m_SeenWorldChanges = 0;
    mutable float m_Length = 0;
    std::unique_ptr<Curve> m_Curve;
};

}  // namespace Engine
