// Ray, shape casts and overlaps. Casts skip colliders the shape overlaps where it starts.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Shapes.h"
#include "engine/physics/detail/SphereSweep.h"
#include <algorithm>
#include <cmath>

namespace Engine::PhysicsDetail {

namespace {

// What an infinite cast reaches; far enough for any level, near enough for float precision.
constexpr float kFarthest = 1e5f;

// Layers are read from the objects, so a layer set by code counts at once.
struct CastFilter {
    const PhysicsWorld& world;
    LayerMask mask;
    // The coarse test per object. A body passes whatever the mask, since its solids may lie on
    // different layers; Takes then judges each solid.
    bool Accepts(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != kColliderObject) return object->getUserIndex() == kBodyObject;
        return Takes(static_cast<const ColliderEntry*>(object->getUserPointer()));
    }
    bool Takes(const ColliderEntry* e) const { return e && mask.Contains(e->collider->gameObject()->layer()); }
    ColliderEntry* Candidate(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) const {
        // For a compound, Bullet puts the child's number in m_triangleIndex; -1 stands for no
        // child.
        ColliderEntry* e = world.Resolve(object, info ? info->m_triangleIndex : -1);
        return Takes(e) ? e : nullptr;
    }
};

// Keeps the nearest hit or all of them.
struct HitList {
    // If set, just the nearest hit is kept and the list is not touched; if null, the list must be
    // given.
    RaycastHit* closest;
    QueryBuffer<RaycastHit>* all;
    float length;
    btScalar nearest = 1;
    bool any = false;

    // The returned fraction goes back to Bullet as the limit for further hits. In a cast of length
    // 20, a hit at fraction 0.25 is stored with distance 5.
    btScalar Add(const ColliderEntry& e, const btVector3& point, const btVector3& normal, btScalar fraction) {
        const RaycastHit hit{e.collider, FromBt(point), FromBt(normal.normalized()), fraction * length};
        any = true;
        if (!closest) {
            all->InsertOrdered(hit, [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
            // Keeps the cast open to its full length, so a near hit does not hide those behind it.
            return 1;
        }
        // Equality counts, so a hit at the very end of the cast, fraction 1, is still taken; of
        // two equal hits the later one stays.
        if (fraction <= nearest) {
            nearest = fraction;
            *closest = hit;
        }
        return nearest;
    }
};

bool StartsInside(const PhysicsWorld& world, const ColliderEntry& e, const btConvexShape& shape,
                  const btTransform& start) {
    // The collider's shape is cast unchecked, so the shapes of entries must be convex.
    return ConvexOverlap(shape, start, *static_cast<const btConvexShape*>(e.shape.get()), world.WorldTransform(e));
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
    CastFilter filter;
    HitList& hits;
    btVector3 from, to;
    // A sphere of radius zero, standing for the ray's origin in the StartsInside test.
    btSphereShape point{0};

    RayCallback(CastFilter f, HitList& h, btVector3 a, btVector3 b) : filter(f), hits(h), from(a), to(b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderEntry* e = filter.Candidate(r.m_collisionObject, r.m_localShapeInfo);
        // Returning the fraction unchanged makes Bullet go on as if this collider had not been
        // met.
        if (!e || StartsInside(filter.world, *e, point, btTransform(btQuaternion::getIdentity(), from)))
            return m_closestHitFraction;
        // Some shapes report the normal in the object's own space; turning it by the object's
        // basis brings it into the world.
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = hits.Add(*e, from.lerp(to, r.m_hitFraction), normal, r.m_hitFraction);
        return m_closestHitFraction;
    }
};

// Spheres are swept in closed form against boxes, spheres and capsules; Bullet does the rest.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    CastFilter filter;
    HitList& hits;
    const btConvexShape& shape;
    btTransform start;
    btVector3 direction;
    btScalar length;
    bool sphere;

    SweepCallback(CastFilter f, HitList& h, const btConvexShape& s, const btTransform& t, const btVector3& d)
        : filter(f), hits(h), shape(s), start(t), direction(d), length(h.length),
          sphere(s.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {}

    // What Bullet's sweep does with each object its broadphase walk meets.
    void Visit(btBroadphaseProxy* proxy, const btTransform& end) {
        // At fraction 0 nothing can be nearer, so remaining objects are skipped. needsCollision
        // comes second because for spheres it does part of the sweep itself.
        if (m_closestHitFraction == 0 || !needsCollision(proxy)) return;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btCollisionWorld::objectQuerySingle(&shape, start, end, object, object->getCollisionShape(),
                                            object->getWorldTransform(), *this, 0);
    }

    // For a sphere this is more than a filter: supported shapes are swept here and their hits
    // added, and the answer says whether Bullet still has something to do. It must run once per
    // object in a cast, or a list of all hits would hold the same collider twice.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!filter.Accepts(proxy)) return false;
        if (!sphere) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kColliderObject)
            return !SweptInClosedForm(*static_cast<const ColliderEntry*>(object->getUserPointer()));
        bool rest = false;
        // No early exit once rest is true, as the remaining solids still need their closed-form
        // sweep. For a body with a box and an unsupported shape, the box is dealt with here and
        // Bullet is sent after the other.
        for (const ColliderEntry* e : static_cast<const BodyEntry*>(object->getUserPointer())->solids)
            if (filter.Takes(e) && !SweptInClosedForm(*e)) rest = true;
        return rest;
    }
    // True means the collider is settled, be it hit, missed or overlapped at the start; false
    // leaves it to Bullet.
    bool SweptInClosedForm(const ColliderEntry& e) const {
        SweepHit hit;
        const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
        switch (SweepSphere(*e.shape, filter.world.WorldTransform(e), start.getOrigin(), direction, length, radius, hit)) {
            case SweepResult::Unsupported: return false;
            // Distance becomes a fraction so that both kinds of hit compare alike: 3 along a cast
            // of 12 is 0.25. The hit goes to the shared list and not to m_closestHitFraction,
            // which picks up the nearest when Bullet next reports a hit.
            case SweepResult::Hit: hits.Add(e, hit.point, hit.normal, hit.distance / length); break;
            case SweepResult::Miss:
            case SweepResult::StartsInside: break;
        }
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderEntry* e = filter.Candidate(r.m_hitCollisionObject, r.m_localShapeInfo);
        // Bullet sweeps a compound as a whole and so meets its supported solids again; those were
        // settled in needsCollision and are dropped here.
        if (!e || (sphere && SweepSphereSupports(*e->shape)) || StartsInside(filter.world, *e, shape, start))
            return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite its name, m_hitPointLocal is in world space for convex sweeps.
        m_closestHitFraction = hits.Add(*e, r.m_hitPointLocal, normal, r.m_hitFraction);
        return m_closestHitFraction;
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    CastFilter filter;
    const btCollisionObject& probe;
    QueryBuffer<Collider*>& found;

    OverlapCallback(CastFilter f, const btCollisionObject& p, QueryBuffer<Collider*>& out)
        : filter(f), probe(p), found(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet may also report points that are near but still apart. A distance of 0 counts as
        // touching.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, and the child number must come from the
        // side that is not the probe.
        const bool probeIsA = a->getCollisionObject() == &probe;
        const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        const ColliderEntry* e = filter.world.Resolve(other, probeIsA ? indexB : indexA);
        // One collider can give several contact points, so it is added only if not found before.
        if (filter.Takes(e) && std::find(found.begin(), found.end(), e->collider) == found.end())
            found.Append(e->collider);
        return 0;
    }
};

// The leaves of both broadphase trees whose bounds meet `box`, in the order Bullet's own walk along
// a cast meets them; a short sphere sweep is culled by its bounds alone.
template <class Visit>
void ForEachLeaf(const btDbvtBroadphase& broadphase, const btDbvtAabbMm& box, std::vector<const btDbvtNode*>& stack,
                 Visit visit) {
    // Bullet keeps moving and resting proxies in separate trees. An empty tree has no root.
    for (const btDbvt& tree : broadphase.m_sets) {
        if (!tree.m_root || !Intersect(tree.m_root->volume, box)) continue;
        // Replaces whatever an earlier walk left on the stack while keeping its memory.
        stack.assign(1, tree.m_root);
        // Children are tested before they are stacked, which keeps the order and halves the stacking.
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            if (node->isleaf()) {
                visit(static_cast<btBroadphaseProxy*>(node->data));
                continue;
            }
            for (const btDbvtNode* child : node->childs)
                if (Intersect(child->volume, box)) stack.push_back(child);
        }
    }
}

// Direction and length of a cast, or false when it goes nowhere.
bool CastSpan(Vec3 direction, float maxDistance, Vec3& unit, float& length) {
    const float d = glm::length(direction);
    // Written as negated comparisons so that NaN fails as well. Direction (0, 3, 4) with distance
    // 10 gives unit (0, 0.6, 0.8) and length 10; an infinite distance gives 1e5.
    if (!(d > 1e-6f) || !(maxDistance > 0)) return false;
    unit = direction / d;
    length = std::min(maxDistance, kFarthest);
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, RaycastHit* closest,
                           QueryBuffer<RaycastHit>* all) const {
    Vec3 unit;
    float length;
    // A cast that goes nowhere reports no hit and leaves both outputs as they were.
    if (!CastSpan(direction, maxDistance, unit, length)) return false;
    HitList hits{closest, all, length};
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    RayCallback callback({*this, mask}, hits, from, to);
    m_World->rayTest(from, to, callback);
    // Asked of the list rather than of the callback, as in Sweep, where closed-form hits never
    // pass through the callback's own fraction.
    return hits.any;
}

bool PhysicsWorld::Sweep(const btConvexShape& shape, Quat rotation, Vec3 origin, Vec3 direction, float maxDistance,
                         LayerMask mask, RaycastHit* closest, QueryBuffer<RaycastHit>* all) const {
    Vec3 unit;
    float length;
    if (!CastSpan(direction, maxDistance, unit, length)) return false;
    HitList hits{closest, all, length};
    // The same rotation at both ends: the shape slides without turning.
    const btTransform from = ToBt(rotation, origin), to = ToBt(rotation, origin + unit * length);
    SweepCallback callback({*this, mask}, hits, shape, from, ToBt(unit));
    // Other shapes have no closed form, so Bullet does its own walk and calls needsCollision as a
    // plain filter.
    if (!callback.sphere) {
        m_World->convexSweepTest(&shape, from, to, callback);
        return hits.any;
    }
    const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
    // Bounds of the whole path, grown by the radius: a sphere of radius 1 going from x = 0 to x =
    // 10 covers -1 to 11. The setMin and setMax calls make this hold for casts in negative
    // directions too.
    btVector3 lo = from.getOrigin(), hi = from.getOrigin();
    lo.setMin(to.getOrigin());
    hi.setMax(to.getOrigin());
    const btVector3 grow(radius, radius, radius);
    const btDbvtAabbMm box = btDbvtAabbMm::FromMM(lo - grow, hi + grow);
    // The stack is a member, reused between sweeps to save allocations, so nothing called from
    // Visit may start another sphere sweep on this world.
    ForEachLeaf(*m_Broadphase, box, m_SweepStack, [&](btBroadphaseProxy* proxy) { callback.Visit(proxy, to); });
    return hits.any;
}

void PhysicsWorld::Overlap(const btConvexShape& shape, Quat rotation, Vec3 position, LayerMask mask,
                           QueryBuffer<Collider*>& found) const {
    // The probe lives just for this call and is never added to the world.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(ToBt(rotation, position));
    // Results are appended to what found already holds; a collider the caller left in it is not
    // added again.
    OverlapCallback callback({*this, mask}, probe, found);
    m_World->contactTest(&probe, callback);
}

}  // namespace Engine::PhysicsDetail
