#pragma once
#include "engine/core/Math.h"
#include "engine/core/Layers.h"
#include <limits>
#include <span>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

// Queries on the physics world and its settings. Queries hit triggers, see the world as of the
// last physics step (or SyncTransforms), and do not report colliders the shape overlaps where a
// cast starts. A cast of length zero reports nothing. RaycastAll and the like sort by distance.
// The NonAlloc forms write into the caller's span instead of a new vector: the nearest hits that fit
// (any overlapping colliders that fit, for overlaps), and return how many they wrote.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vec3 gravity();
    static void SetGravity(Vec3 value);

    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = Layers::kDefaultRaycastLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        LayerMask mask = Layers::kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                              LayerMask mask = Layers::kDefaultRaycastLayers);
    static int RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, LayerMask mask = Layers::kDefaultRaycastLayers);

    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, LayerMask mask = Layers::kDefaultRaycastLayers);
    static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = kInfinity,
                                                 LayerMask mask = Layers::kDefaultRaycastLayers);
    static int SphereCastNonAlloc(Vec3 origin, float radius, Vec3 direction, std::span<RaycastHit> results,
                                  float maxDistance = kInfinity, LayerMask mask = Layers::kDefaultRaycastLayers);

    static bool BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit, Quat orientation = Quat(1, 0, 0, 0),
                        float maxDistance = kInfinity, LayerMask mask = Layers::kDefaultRaycastLayers);
    static std::vector<RaycastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                              Quat orientation = Quat(1, 0, 0, 0), float maxDistance = kInfinity,
                                              LayerMask mask = Layers::kDefaultRaycastLayers);
    static int BoxCastNonAlloc(Vec3 center, Vec3 halfExtents, Vec3 direction, std::span<RaycastHit> results,
                               Quat orientation = Quat(1, 0, 0, 0), float maxDistance = kInfinity,
                               LayerMask mask = Layers::kDefaultRaycastLayers);

    static std::vector<Collider*> OverlapSphere(Vec3 position, float radius, LayerMask mask = Layers::kAllLayers);
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = Quat(1, 0, 0, 0),
                                             LayerMask mask = Layers::kAllLayers);
    static int OverlapSphereNonAlloc(Vec3 position, float radius, std::span<Collider*> results,
                                     LayerMask mask = Layers::kAllLayers);
    static int OverlapBoxNonAlloc(Vec3 center, Vec3 halfExtents, std::span<Collider*> results,
                                  Quat orientation = Quat(1, 0, 0, 0), LayerMask mask = Layers::kAllLayers);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Pushes transforms moved by code to the world now instead of before the next step.
    static void SyncTransforms();
};

}  // namespace Engine
