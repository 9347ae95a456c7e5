/*
 * Sweeps a sphere against a shape by shrinking the sphere to a point and growing the shape by its
 * radius, so the question becomes where a ray enters the grown shape. SweepSphere picks the case:
 * Box works in the box's local space, while Round handles spheres and capsules in world space.
 * Both first rule out an overlapping start, then compare the entry distance with the sweep length,
 * and last derive the contact from the closest point on the box or core segment. The functions
 * share no state, and the hit is written only when the result is Hit.
 */
#include "engine/physics/detail/SphereSweep.h"
#include <algorithm>
#include <cmath>

namespace Engine::PhysicsDetail {

namespace {

// Must exceed the sweep length: std::min then drops a miss, and the test against the length turns
// it into Miss.
constexpr btScalar kInf = BT_LARGE_FLOAT;
// Closer than this at the start counts as touching, not overlapping.
constexpr btScalar kTouch = 1e-5f;

// Entry of the ray p + v t (unit v) into a sphere; kInf when it misses.
btScalar RaySphere(const btVector3& p, const btVector3& v, const btVector3& center, btScalar radius) {
    const btVector3 m = p - center;
    // With unit v the entry solves t*t + 2*b*t + c = 0. From 5 away, straight at a radius of 1: b
    // = -5, c = 24, disc = 1, so t = 4.
    const btScalar b = m.dot(v);
    const btScalar c = m.length2() - radius * radius;
    // Outside and heading away. A start inside (c <= 0) goes on, and the clamp below makes its
    // entry 0.
    if (c > 0 && b > 0) return kInf;
    const btScalar disc = b * b - c;
    if (disc < 0) return kInf;
    return std::max(btScalar(0), -b - std::sqrt(disc));
}

// Entry into the capsule around segment a-b: its side, else the nearer of its end spheres.
btScalar RayCapsule(const btVector3& p, const btVector3& v, const btVector3& a, const btVector3& b, btScalar radius) {
    const btVector3 axis = b - a;
    const btScalar length = axis.length();
    btScalar best = std::min(RaySphere(p, v, a, radius), RaySphere(p, v, b, radius));
    // Round passes a sphere as a segment with equal ends, which has no axis to normalize.
    if (length < SIMD_EPSILON) return best;
    const btVector3 n = axis / length;
    const btVector3 m = p - a;
    // Taking out the parts along the axis leaves a flat problem, a ray against a circle. The
    // shortened direction is no longer a unit vector, hence the division by A below.
    const btVector3 mp = m - n * m.dot(n);
    const btVector3 vp = v - n * v.dot(n);
    const btScalar A = vp.length2();
    // Parallel to the axis, a ray from outside can enter only through an end sphere.
    if (A < SIMD_EPSILON) return best;
    const btScalar B = mp.dot(vp);
    const btScalar C = mp.length2() - radius * radius;
    const btScalar disc = B * B - A * C;
    // The end spheres lie within the endless cylinder, so a ray that misses it misses them too.
    if (disc < 0) return kInf;
    // Outside the side and moving away from the axis: only the end spheres remain, and they miss too.
    if (C > 0 && B > 0) return best;
    const btScalar t = std::max(btScalar(0), (-B - std::sqrt(disc)) / A);
    const btScalar s = (m + v * t).dot(n);
    // The cylinder solved above has no ends; an entry beyond the segment does not count.
    if (s >= 0 && s <= length) best = std::min(best, t);
    return best;
}

btVector3 ClosestOnSegment(const btVector3& q, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const btScalar l2 = ab.length2();
    const btScalar s = l2 > SIMD_EPSILON ? std::clamp((q - a).dot(ab) / l2, btScalar(0), btScalar(1)) : btScalar(0);
    return a + ab * s;
}

btVector3 ClampToBox(const btVector3& p, const btVector3& h) {
    return {std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()), std::clamp(p.z(), -h.z(), h.z())};
}

// Entry into the box of half extents h grown by r (local space), by the slabs and then, in an
// edge or corner region, by the capsules along the box's edges there.
btScalar RayRoundedBox(const btVector3& p, const btVector3& v, const btVector3& h, btScalar r) {
    btScalar tmin = 0, tmax = kInf;
    for (int i = 0; i < 3; ++i) {
        const btScalar e = h[i] + r;
        // Parallel to this pair of faces, the ray is between them for its whole length or never,
        // and dividing by v[i] would blow up.
        if (std::abs(v[i]) < SIMD_EPSILON) {
            if (p[i] < -e || p[i] > e) return kInf;
            continue;
        }
        btScalar t1 = (-e - p[i]) / v[i], t2 = (e - p[i]) / v[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return kInf;
    }
    const btVector3 q = p + v * tmin;
    int outside = 0;
    btVector3 corner;
    for (int i = 0; i < 3; ++i) {
        corner[i] = q[i] < 0 ? -h[i] : h[i];
        if (std::abs(q[i]) > h[i]) ++outside;
    }
    // Beyond h on at most one axis, the entry lies on a flat face, where the grown box is exact.
    // On two or three axes the true surface is rounded and may lie further along the ray or be
    // missed.
    if (outside <= 1) return tmin;
    // With h = (1, 1, 1), r = 0.5 and q = (1.5, 1.2, 0), only the edge along z is tried; a corner
    // tries the three edges that meet there.
    btScalar best = kInf;
    for (int i = 0; i < 3; ++i) {
        // The edge along axis i through the corner, in the region the entry point lies in.
        if (outside == 2 && std::abs(q[i]) > h[i]) continue;
        btVector3 a = corner, b = corner;
        a[i] = -h[i];
        b[i] = h[i];
        best = std::min(best, RayCapsule(p, v, a, b, r));
    }
    return best;
}

SweepResult Box(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& dir,
                btScalar length, btScalar r, SweepHit& hit) {
    const btVector3 h = box.getHalfExtentsWithMargin();
    const btVector3 p = pose.invXform(from);
    // A rotation's transpose is its inverse and keeps lengths, so t is a world distance as it
    // stands.
    const btVector3 v = pose.getBasis().transpose() * dir;
    if ((p - ClampToBox(p, h)).length() < r - kTouch) return SweepResult::StartsInside;
    const btScalar t = RayRoundedBox(p, v, h, r);
    if (t > length) return SweepResult::Miss;
    const btVector3 q = p + v * t;
    const btVector3 surface = ClampToBox(q, h);
    btVector3 n = q - surface;
    // With a tiny radius the centre ends on the surface itself and gives no direction.
    n = n.length2() > SIMD_EPSILON ? n.normalized() : -v;
    hit = {t, pose * surface, pose.getBasis() * n};
    return SweepResult::Hit;
}

SweepResult Round(const btVector3& a, const btVector3& b, btScalar shapeRadius, const btVector3& from,
                  const btVector3& dir, btScalar length, btScalar r, SweepHit& hit) {
    if ((from - ClosestOnSegment(from, a, b)).length() < shapeRadius + r - kTouch) return SweepResult::StartsInside;
    const btScalar t = RayCapsule(from, dir, a, b, shapeRadius + r);
    if (t > length) return SweepResult::Miss;
    const btVector3 q = from + dir * t;
    const btVector3 core = ClosestOnSegment(q, a, b);
    btVector3 n = q - core;
    n = n.length2() > SIMD_EPSILON ? n.normalized() : -dir;
    // The contact is on the shape, not at the sphere's centre: a shape radius of 1 and r = 0.5
    // stop the centre 1.5 from the core, with the point 1 from it.
    hit = {t, core + n * shapeRadius, n};
    return SweepResult::Hit;
}

}  // namespace

bool SweepSphereSupports(const btCollisionShape& shape) {
    // Keep these types in step with the cases in SweepSphere.
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

SweepResult SweepSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                        const btVector3& direction, btScalar length, btScalar radius, SweepHit& hit) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return Box(static_cast<const btBoxShape&>(shape), pose, from, direction, length, radius, hit);
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
            return Round(pose.getOrigin(), pose.getOrigin(), r, from, direction, length, radius, hit);
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // The half height leaves out the caps, so the segment joins the centres of the end
            // spheres.
            const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            return Round(pose.getOrigin() - axis, pose.getOrigin() + axis, capsule.getRadius(), from, direction,
                         length, radius, hit);
        }
        default: return SweepResult::Unsupported;
    }
}

}  // namespace Engine::PhysicsDetail
