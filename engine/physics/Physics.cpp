/*
 * Forwards the static physics calls to the current PhysicsWorld, which is looked up anew for a
 * call; with no world, queries find nothing and setters have no effect. Single-hit casts hand the
 * world a RaycastHit pointer and a null buffer, while casts that gather several hits do the
 * reverse through one Into helper per shape. Those helpers take a QueryBuffer built over either a
 * fresh vector or the caller's span, so the two public forms share one path. Sphere and box shapes
 * are built on the stack and last for a single call.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Shapes.h"
#include <cmath>

namespace Engine {

using PhysicsDetail::PhysicsWorld;

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// The body's transform wins over the collider's, so a hit on a child collider of a compound body
// leads to the object that moves. A hit without a collider gives null.
Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    return collider ? collider->transform() : nullptr;
}

Vec3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Instance();
    // Without a world this is the same value PhysicsSettings starts with, not one passed earlier
    // to SetGravity, which stores nothing here.
    return w ? w->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::SetGravity(Vec3 value) {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->SetGravity(value);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::Instance();
    // With no world the call stops at the null test and leaves hit as the caller had it, so hit
    // should be read only after true.
    return w && w->Raycast(origin, direction, maxDistance, mask, &hit, nullptr);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    RaycastHit hit;
    // Passing the local hit selects the overload above; its details are dropped and just the yes
    // or no is kept.
    return Raycast(origin, direction, hit, maxDistance, mask);
}

namespace {

using PhysicsDetail::QueryBuffer;

// The single-hit pointer is null here, so results go to the buffer alone, and its size afterwards
// is the count. With no world nothing is added.
int RaycastInto(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, QueryBuffer<RaycastHit> out) {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->Raycast(origin, direction, maxDistance, mask, nullptr, &out);
    return static_cast<int>(out.size());
}

int SphereCastInto(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                   QueryBuffer<RaycastHit> out) {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) {
        // A negative radius counts as its size: -0.5 sweeps the same sphere as 0.5.
        const btSphereShape sphere(std::abs(radius));
        // A sphere is the same in every rotation, so a fixed one serves.
        w->Sweep(sphere, Quat(1, 0, 0, 0), origin, direction, maxDistance, mask, nullptr, &out);
    }
    return static_cast<int>(out.size());
}

int BoxCastInto(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation, float maxDistance, LayerMask mask,
                QueryBuffer<RaycastHit> out) {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) {
        const btBoxShape box = PhysicsDetail::CastBox(halfExtents);
        // Sweep takes the orientation before the position, the reverse of this helper's own
        // parameter order.
        w->Sweep(box, orientation, center, direction, maxDistance, mask, nullptr, &out);
    }
    return static_cast<int>(out.size());
}

int OverlapSphereInto(Vec3 position, float radius, LayerMask mask, QueryBuffer<Collider*> out) {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) {
        const btSphereShape sphere(std::abs(radius));
        w->Overlap(sphere, Quat(1, 0, 0, 0), position, mask, out);
    }
    return static_cast<int>(out.size());
}

int OverlapBoxInto(Vec3 center, Vec3 halfExtents, Quat orientation, LayerMask mask, QueryBuffer<Collider*> out) {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) {
        const btBoxShape box = PhysicsDetail::CastBox(halfExtents);
        w->Overlap(box, orientation, center, mask, out);
    }
    return static_cast<int>(out.size());
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    // The returned count is ignored because the vector's own size already tells it.
    RaycastInto(origin, direction, maxDistance, mask, QueryBuffer<RaycastHit>(hits));
    return hits;
}

int Physics::RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> results, float maxDistance,
                             LayerMask mask) {
    return RaycastInto(origin, direction, maxDistance, mask, QueryBuffer<RaycastHit>(results));
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::Instance();
    // Returns before a shape is built and leaves hit untouched.
    if (!w) return false;
    const btSphereShape sphere(std::abs(radius));
    return w->Sweep(sphere, Quat(1, 0, 0, 0), origin, direction, maxDistance, mask, &hit, nullptr);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               LayerMask mask) {
    std::vector<RaycastHit> hits;
    SphereCastInto(origin, radius, direction, maxDistance, mask, QueryBuffer<RaycastHit>(hits));
    return hits;
}

int Physics::SphereCastNonAlloc(Vec3 origin, float radius, Vec3 direction, std::span<RaycastHit> results,
                                float maxDistance, LayerMask mask) {
    return SphereCastInto(origin, radius, direction, maxDistance, mask, QueryBuffer<RaycastHit>(results));
}

bool Physics::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit, Quat orientation,
                      float maxDistance, LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::Instance();
    if (!w) return false;
    const btBoxShape box = PhysicsDetail::CastBox(halfExtents);
    return w->Sweep(box, orientation, center, direction, maxDistance, mask, &hit, nullptr);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                            float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    // center, halfExtents and direction share the type Vec3, so the compiler would not notice two
    // of them swapped here.
    BoxCastInto(center, halfExtents, direction, orientation, maxDistance, mask, QueryBuffer<RaycastHit>(hits));
    return hits;
}

int Physics::BoxCastNonAlloc(Vec3 center, Vec3 halfExtents, Vec3 direction, std::span<RaycastHit> results,
                             Quat orientation, float maxDistance, LayerMask mask) {
    // The public signature puts results before orientation, but the helper wants the orientation
    // first and the buffer last.
    return BoxCastInto(center, halfExtents, direction, orientation, maxDistance, mask, QueryBuffer<RaycastHit>(results));
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 position, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    OverlapSphereInto(position, radius, mask, QueryBuffer<Collider*>(found));
    return found;
}

int Physics::OverlapSphereNonAlloc(Vec3 position, float radius, std::span<Collider*> results, LayerMask mask) {
    return OverlapSphereInto(position, radius, mask, QueryBuffer<Collider*>(results));
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, LayerMask mask) {
    std::vector<Collider*> found;
    OverlapBoxInto(center, halfExtents, orientation, mask, QueryBuffer<Collider*>(found));
    return found;
}

int Physics::OverlapBoxNonAlloc(Vec3 center, Vec3 halfExtents, std::span<Collider*> results, Quat orientation,
                                LayerMask mask) {
    return OverlapBoxInto(center, halfExtents, orientation, mask, QueryBuffer<Collider*>(results));
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The rule is kept by the world, so a call made while there is none is lost rather than
    // applied later.
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* w = PhysicsWorld::Instance();
    // The world answers whether two layers collide, hence the negation. Without a world no pair
    // counts as ignored.
    return w ? !w->layers().Collide(layerA, layerB) : false;
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->PushTransforms();
}

}  // namespace Engine
