/*
 * Turns authored control points into a measured world-space curve and answers position, distance
 * and nearest-point queries on it. Edits only raise a flag; the next query goes through
 * EnsureCurve, which rebuilds the table here when points or the object's matrix changed. Distance
 * queries find a stretch of the table and blend a sample there, while the nearest-point search
 * works by segment. Connections are kept in a separate list that a rebuild leaves alone.
 */
#include "engine/spline/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineFrame.h"
#include <algorithm>
#include <cstring>
#include <limits>

namespace Engine {

VR_REGISTER_COMPONENT(SplinePath);

// Complete only in this source file, so the constructor and destructor must be defined below it:
// unique_ptr needs the full type to delete it. The matrix is the one the table was built with.
struct SplinePath::Curve {
    SplineCurveTable table;
    Mat4 matrix{1.0f};
    uint32_t version = 0;
};

namespace {

// Mat3 drops the translation, since an up is a direction. Scale is divided out again; an up that
// comes out with almost no length gives way to the object's own up axis.
Vec3 WorldUp(const Mat4& m, Vec3 localUp) {
    const Vec3 up = Mat3(m) * localUp;
    const float len = glm::length(up);
    return len > 1e-6f ? up / len : glm::normalize(Mat3(m) * kUp);
}

}  // namespace

void SplineControlPoint::Reflect(Reflector& r) {
    r.Field("position", position);
    r.Field("up", up);
}

SplinePath::SplinePath() : m_Curve(std::make_unique<Curve>()) {}
SplinePath::~SplinePath() = default;

void SplinePath::Reflect(Reflector& r) {
    r.Field("m_ControlPoints", m_ControlPoints);
    r.Field("m_Closed", m_Closed);
    // Reading or editing may have changed the points.
    MarkChanged();
}

void SplinePath::SetControlPoints(std::vector<SplineControlPoint> points) {
    m_ControlPoints = std::move(points);
    MarkChanged();
}

// An index outside the list is ignored and leaves the curve valid.
void SplinePath::SetControlPoint(int index, const SplineControlPoint& point) {
    if (index < 0 || index >= controlPointCount()) return;
    m_ControlPoints[index] = point;
    MarkChanged();
}

void SplinePath::SetClosed(bool value) {
    m_Closed = value;
    MarkChanged();
}

// Keeps the curve and its version when the transform was touched but its matrix ended up the same.
// The change counter is stored either way, so the next query can return from EnsureCurve without
// coming here.
const SplinePath::Curve& SplinePath::RefreshCurve() const {
    Curve& c = *m_Curve;
    const Transform& t = *transform();
    const Mat4& m = t.localToWorldMatrix();
    m_SeenWorldChanges = t.worldChanges();
    // Bitwise: any change of the object's place, however small, is a change of the curve.
    if (!m_PointsChanged && std::memcmp(&m, &c.matrix, sizeof(Mat4)) == 0) return c;
    c.matrix = m;
    m_PointsChanged = false;
    // The first build makes this 1, because the points start out marked as changed. Callers can
    // thus use 0 for "no path".
    ++c.version;

    const int n = controlPointCount();
    const bool loop = isLoop();
    // Supplies the neighbours a curve needs beyond its ends. A loop wraps: with n = 4, index -1 is
    // point 3 and 5 is point 1. An open path mirrors the second point through the end: points at x
    // = 0 and 3 give -3. That needs two points, and with fewer no segment asks for any.
    const auto world = [&](int i) {
        if (loop) i = (i + n) % n;
        if (i < 0) return 2.0f * Vec3(m * Vec4(m_ControlPoints[0].position, 1)) - Vec3(m * Vec4(m_ControlPoints[1].position, 1));
        if (i >= n)
            return 2.0f * Vec3(m * Vec4(m_ControlPoints[n - 1].position, 1)) -
                   Vec3(m * Vec4(m_ControlPoints[n - 2].position, 1));
        return Vec3(m * Vec4(m_ControlPoints[i].position, 1));
    };
    // A loop has one more segment, from the last point back to the first: four points give 4
    // segments closed, 3 open.
    const int segments = n < 2 ? 0 : (loop ? n : n - 1);
    c.table.segments.resize(segments);
    for (int s = 0; s < segments; ++s) {
        SplineSegment& seg = c.table.segments[s];
        seg = CatmullRomSegment(world(s - 1), world(s), world(s + 1), world(s + 2));
        seg.upStart = WorldUp(m, m_ControlPoints[s].up);
        seg.upEnd = WorldUp(m, m_ControlPoints[(s + 1) % n].up);
    }
    c.table.Measure();
    // Copied out because length() is inline in the header, where Curve's members aren't visible.
    m_Length = c.table.length();
    return c;
}

uint32_t SplinePath::version() const { return EnsureCurve().version; }

int SplinePath::segmentCount() const { return static_cast<int>(EnsureCurve().table.segments.size()); }

// Segment i starts at control point i, so its first sample holds the distance. On an open path of
// 4 points, index 3 or above reads the end of segment 2, the full length. On a loop, index n is
// the start again and gives 0, as do negative indices.
float SplinePath::DistanceOfControlPoint(int index) const {
    const SplineCurveTable& t = EnsureCurve().table;
    if (t.segments.empty() || index <= 0) return 0;
    const size_t segment = static_cast<size_t>(std::min(index, static_cast<int>(t.segments.size())));
    const size_t sample = segment * SplineCurveTable::kSamplesPerSegment;
    return isLoop() && index >= controlPointCount() ? 0 : t.distances[sample];
}

// Not clamped: 1.5 gives one and a half lengths, and sampling then clamps or wraps it.
float SplinePath::RelativeToDistance(float relative) const { return relative * length(); }

float SplinePath::DistanceToRelative(float distance) const {
    const float total = length();
    return total > 0 ? distance / total : 0;
}

SplineSample SplinePath::SampleAtDistance(float distance) const {
    int cursor = -1;
    return SampleAtDistance(distance, cursor);
}

// The cursor is both hint and result: it leaves holding the stretch that was found. The sample
// carries the adjusted distance, so on an open path of length 10 a request for 12 reports 10 and
// relative 1. Without segments the cursor stays untouched.
SplineSample SplinePath::SampleAtDistance(float distance, int& cursor) const {
    const SplineCurveTable& t = EnsureCurve().table;
    if (t.segments.empty()) return SampleOfAPoint();
    const float total = t.length();
    distance = isLoop() ? Repeat(distance, total) : std::clamp(distance, 0.0f, total);
    float fraction;
    cursor = t.Locate(distance, cursor, fraction);
    SplineSample out = SampleStretch(t, cursor, fraction);
    out.distance = distance;
    out.relative = total > 0 ? distance / total : 0;
    return out;
}

// Reads the stored matrix directly, so EnsureCurve must have run first.
SplineSample SplinePath::SampleOfAPoint() const {
    const Mat4& m = m_Curve->matrix;
    SplineSample out;
    out.position = Vec3(m * Vec4(m_ControlPoints.empty() ? Vec3(0) : m_ControlPoints[0].position, 1));
    SetFrame(out, Mat3(m) * kForward, WorldUp(m, m_ControlPoints.empty() ? kUp : m_ControlPoints[0].up));
    return out;
}

SplineSample SplinePath::SampleAtRelative(float relative) const { return SampleAtDistance(RelativeToDistance(relative)); }

SplineSample SplinePath::Nearest(Vec3 worldPosition) const {
    const SplineCurveTable& t = EnsureCurve().table;
    if (t.segments.empty()) return SampleAtDistance(0);
    const int segments = static_cast<int>(t.segments.size());
    // Squared distance from the position to the segment's box, 0 inside it. Squared to compare
    // directly with what NearestOnSegment reports.
    const auto lowerBound = [&](int s) {
        const Vec3 gap = glm::max(glm::max(t.segments[s].boundsMin - worldPosition, worldPosition - t.segments[s].boundsMax), Vec3(0));
        return glm::dot(gap, gap);
    };
    // Refine the most promising segment first, then only those whose bounds could hold something nearer.
    int first = 0;
    float firstBound = std::numeric_limits<float>::max();
    for (int s = 0; s < segments; ++s) {
        const float b = lowerBound(s);
        if (b < firstBound) {
            firstBound = b;
            first = s;
        }
    }
    float best;
    int bestSegment = first;
    float bestU = t.NearestOnSegment(first, worldPosition, best);
    for (int s = 0; s < segments; ++s) {
        if (s == first || lowerBound(s) >= best) continue;
        float d2;
        const float u = t.NearestOnSegment(s, worldPosition, d2);
        if (d2 < best) {
            best = d2;
            bestSegment = s;
            bestU = u;
        }
    }
    SplineSample out = SampleSegment(t, bestSegment, bestU);
    out.distance = t.DistanceAt(bestSegment, bestU);
    out.relative = t.length() > 0 ? out.distance / t.length() : 0;
    return out;
}

// Entries whose connection no longer resolves are passed over, so a later one at the same point
// can still answer.
SplineConnection* SplinePath::ConnectionAt(int controlPoint) const {
    for (const AttachedConnection& a : m_Connections)
        if (a.controlPoint == controlPoint)
            if (SplineConnection* c = a.connection.Get()) return c;
    return nullptr;
}

void SplinePath::AttachConnection(int controlPoint, SplineConnection* connection) {
    for (const AttachedConnection& a : m_Connections)
        if (a.controlPoint == controlPoint && a.connection == connection) return;
    m_Connections.push_back({controlPoint, Ref<SplineConnection>(connection)});
}

// Removes the connection from all its control points, and sweeps out dead entries too.
void SplinePath::DetachConnection(const SplineConnection* connection) {
    std::erase_if(m_Connections, [&](const AttachedConnection& a) { return a.connection.Get() == connection || !a.connection; });
}

}  // namespace Engine
