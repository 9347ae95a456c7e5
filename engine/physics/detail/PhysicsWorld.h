#pragma once
// Private to engine/physics, like all of detail/: Bullet types stay here, out of every header game code sees.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/LayerTable.h"
#include "engine/physics/detail/PairCache.h"
#include "engine/physics/detail/QueryBuffer.h"
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::PhysicsDetail {

struct BodyEntry;
class IslandManifolds;

// A transform's worldChanges() when its pose was last taken; kUnseen before the first time. While
// the two agree, the transform has not moved, been scaled or changed parents since.
constexpr uint64_t kUnseen = ~uint64_t(0);

// What a Bullet object's user index says its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderEntry {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's, kept at hand for the walk before every step
    GameObject* gameObject = nullptr;
    Handle handle;
    uint32_t serial = 0;  // registration order, for a deterministic hook order
    size_t index = 0;     // in PhysicsWorld::m_Colliders, or m_ParkedColliders while parked
    BodyEntry* body = nullptr;
    std::vector<Transform*> chain;  // ancestors when attached, to notice a change of parents
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static colliders and the triggers of a body
    int child = -1;                             // the solid colliders of a body: index in its compound
    Mat4 pose{0.0f};  // own object: world matrix last pushed; compound child: pose relative to the body
    uint64_t seen = kUnseen;
    Vec3 scale{0, 0, 0};  // world scale the shape was built for
    int layer = 0;
    bool trigger = false;
    bool inWorld = false;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;  // the body's
    size_t index = 0;  // in PhysicsWorld::m_Bodies, or m_ParkedBodies while parked
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> solids;  // by child index
    std::vector<ColliderEntry*> triggers;
    Mat4 pose{0.0f};  // transform matrix last pushed or written back
    uint64_t seen = kUnseen;
    bool turned = true;  // its last step may have turned it, so its rotation goes back too
    Vec3 velocityBeforeStep{0, 0, 0};
    Vec3 angularAcceleration{0, 0, 0};  // AddTorque in Acceleration mode, applied by the next step
    uint32_t layerBits = 0;             // layers of the solids
    bool lively = false;                // on PhysicsWorld::m_Lively
};

// The physics world of one engine instance: an engine module stepping inside the fixed step.
class PhysicsWorld final : public Module {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld* Instance();

    void AfterFixedUpdate(float dt) override;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void BodyPropertiesChanged(Rigidbody& rigidbody);
    // Lets go of what a disabled collider or body kept for its return.
    void ForgetParked(Collider& collider);
    void ForgetParked(Rigidbody& rigidbody);

    static Vec3 Velocity(const BodyEntry& b);
    static Vec3 AngularVelocity(const BodyEntry& b);
    static void SetVelocity(BodyEntry& b, Vec3 v);
    static void SetAngularVelocity(BodyEntry& b, Vec3 w);
    static void AddForce(BodyEntry& b, Vec3 force, ForceMode mode);
    static void AddTorque(BodyEntry& b, Vec3 torque, ForceMode mode);

    // Fills `closest` or, when it is null, `all` in order of distance; true when anything was hit.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, RaycastHit* closest,
                 QueryBuffer<RaycastHit>* all) const;
    bool Sweep(const btConvexShape& shape, Quat rotation, Vec3 origin, Vec3 direction, float maxDistance,
               LayerMask mask, RaycastHit* closest, QueryBuffer<RaycastHit>* all) const;
    void Overlap(const btConvexShape& shape, Quat rotation, Vec3 position, LayerMask mask,
                 QueryBuffer<Collider*>& found) const;

    Vec3 gravity() const { return m_Gravity; }
    void SetGravity(Vec3 value);
    LayerTable& layers() { return m_Layers; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    void PushTransforms();

    static ColliderEntry* EntryOf(const Collider& collider);
    // The collider behind a Bullet object and, for a body's compound, the child index.
    ColliderEntry* Resolve(const btCollisionObject* object, int child) const;
    // Whether every point on the object resolves to the same collider.
    static bool OneCollider(const btCollisionObject& object);
    bool ObjectsInteract(const btCollisionObject& a, const btCollisionObject& b) const;
    bool EntriesInteract(const ColliderEntry& a, const ColliderEntry& b) const;
    uint32_t LayerBits(const btCollisionObject& object) const;
    // The hooks the components of the collider's object and of its body's object override.
    static uint32_t HooksOf(const ColliderEntry& e);
    // The same for every collider behind a Bullet object.
    static uint32_t HooksOf(const btCollisionObject& object);
    btTransform WorldTransform(const ColliderEntry& e) const;
    // What the last step's narrow phase saw: the pairs it handed on, in the pair cache's order, and
    // the pairs of sleeping dynamic bodies, which it passed by.
    const std::vector<btBroadphasePair*>& MovablePairs() const { return m_Dispatcher->movablePairs; }
    const std::vector<btBroadphasePair*>& SleepingPairs() const { return m_Dispatcher->sleepingPairs; }
    // Grows whenever a collider is attached or detached, which may change its body, layer or trigger.
    uint64_t AttachmentChanges() const { return m_Attachments; }

private:
    struct PairFilter final : btOverlapFilterCallback {
        const PhysicsWorld* world = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    // Static and kinematic objects get their bounds when code places them (UpdateMoved), so the
    // step refreshes only those of awake dynamic bodies; unmoved objects settle in the broadphase's
    // tree of resting objects instead of having their pairs looked up again every step.
    // Kinematic bodies that have stood still for two steps of the same length already hold the
    // velocity Bullet would work out from their move again, so theirs is not saved anew.
    // Without a dynamic body in it, the world has no islands to build or solve.
    struct DynamicsWorld final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        ~DynamicsWorld() override;
        PhysicsWorld* world = nullptr;
        void updateAabbs() override;
        void saveKinematicState(btScalar dt) override;
        void calculateSimulationIslands() override;
        void solveConstraints(btContactSolverInfo& info) override;
        bool HasDynamicBodies() const;
        // Kinematic bodies that never sleep are inert in Bullet's loops over m_nonStaticRigidBodies, so
        // that list keeps only the others, in Bullet's order: m_AllNonStatic follows Bullet's own
        // bookkeeping and the list is filtered from it before a step after bodies came or went.
        void addRigidBody(btRigidBody* body, int group, int mask) override;
        void removeRigidBody(btRigidBody* body) override;
        void removeCollisionObject(btCollisionObject* object) override;
        // The bodies Bullet's per-body loops visit this step: every dynamic body among them.
        const btAlignedObjectArray<btRigidBody*>& StepBodies() const { return m_nonStaticRigidBodies; }
        int stepSimulation(btScalar dt, int maxSubSteps = 1, btScalar fixedStep = btScalar(1) / 60) override;
        void clearForces() override;
        static bool Inert(const btRigidBody& body);
        btAlignedObjectArray<btRigidBody*> m_AllNonStatic;
        btAlignedObjectArray<btCollisionObject*> m_Awake;  // updateAabbs' scratch list
        bool m_Refilter = false;
        // Stands in for the dispatcher while the world solves. Only the files that make and use it see
        // its type, so elsewhere calls to the dispatcher keep going straight to Bullet's.
        std::unique_ptr<IslandManifolds> islands;
    };
    // Pairs are only handed to Bullet's narrow phase when one side can have moved; the rest keep
    // their contacts. They are found from the objects that can have moved, through the pair index,
    // so pairs of pieces standing still cost nothing.
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        PhysicsWorld* world = nullptr;
        std::vector<btBroadphasePair*> movablePairs;
        std::vector<btBroadphasePair*> sleepingPairs;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                       btDispatcher* dispatcher) override;
        btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
        void releaseManifold(btPersistentManifold* manifold) override;
        bool Movable(const btCollisionObject& o) const {
            return (o.isActive() && !o.isStaticOrKinematicObject()) || world->MovedSinceLastStep(o);
        }
        void FindMovablePairs();
    };

    void LoadSettings();

    // Attachment: which body a collider belongs to, and its Bullet object or compound child.
    void Attach(ColliderEntry& e);
    // `keepShape`: the collider comes straight back or is parked, so its shape and object are kept.
    void Detach(ColliderEntry& e, bool keepShape = false);
    void Reattach(ColliderEntry& e, bool keepShape = false);
    void ParkBody(std::unique_ptr<BodyEntry> b);
    std::unique_ptr<BodyEntry> UnparkBody(Rigidbody& rigidbody);
    void ReattachSubtree(Transform& root);
    BodyEntry* FindBody(const Collider& collider) const;
    static std::vector<Transform*> ParentChain(const Transform& t);
    bool ChainMatches(const ColliderEntry& e) const;
    void AddOwnObject(ColliderEntry& e);
    void ReaddObject(ColliderEntry& e);
    void AddCompoundChild(ColliderEntry& e);
    void RemoveCompoundChild(ColliderEntry& e);
    void ReaddBody(BodyEntry& b);
    // Into Bullet's world with its solids, or stepped by StepFreeBodies without any.
    void AddToWorld(BodyEntry& b);
    static bool Free(const BodyEntry& b) { return b.solids.empty(); }
    static bool InWorld(const btCollisionObject& o) { return o.getWorldArrayIndex() >= 0; }
    void StepFreeBodies(float dt);
    // Whether the kinematic body's velocity must be worked out from its move again this step.
    bool KinematicStateStale(const btRigidBody& body, float dt) const;
    void ApplyBodyProperties(BodyEntry& b);
    void ApplyDamping(BodyEntry& b);
    void UpdateMassProperties(BodyEntry& b);

    // Transforms, before and after the step.
    // Only colliders and bodies whose transforms changed (Transform::Watch) are looked at, in the order
    // of their lists; a layer changed anywhere has every collider looked at.
    void CollectChanged();
    void AddChanged(const Transform& t);
    void PushChangedCollider(ColliderEntry& e);
    void PushCollider(ColliderEntry& e);
    void PushBody(BodyEntry& b);
    void PushCompoundChildren(BodyEntry& b);
    void UpdateMoved(btCollisionObject& object);
    void UpdateMoved(BodyEntry& b);
    static btTransform ColliderPose(const ColliderEntry& e);
    static btTransform BodyPose(const BodyEntry& b);
    // The collider's matrix in its body's space, from the local transforms in between.
    static Mat4 LocalChain(const ColliderEntry& e);
    static btTransform ChildTransform(const ColliderEntry& e);
    // Notes that the object was placed, added or reshaped since the last step, so its pairs are
    // looked at again; pairs of objects that stayed put keep the contacts they had.
    // Objects in the world go on m_Marked once a step (their user index 3 says they are on it).
    void MarkMoved(btCollisionObject& object);
    // Out of m_Marked, as the object leaves the world.
    void Unmark(btCollisionObject& object);
    bool MovedSinceLastStep(const btCollisionObject& object) const { return object.getUserIndex2() == m_Step; }
    // A body's mark also puts it on the lively list.
    void MarkMoved(BodyEntry& b);
    // The bodies this step's loops visit, in the order of m_Bodies.
    void ChooseStepBodies(float dt);
    void PruneLively();
    void PrepareBodies(float dt);
    void ReadBackBodies();
    void RebuildBroadphaseTrees();
    void CountInsert();

    // Before the broadphase, which does not own it, so it outlives the world's last removals.
    PairCache m_PairCache;
    std::unique_ptr<btDefaultCollisionConfiguration> m_Config;
    std::unique_ptr<Dispatcher> m_Dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<DynamicsWorld> m_World;
    PairFilter m_Filter;
    std::vector<std::unique_ptr<ColliderEntry>> m_Colliders;
    std::vector<std::unique_ptr<BodyEntry>> m_Bodies;
    // Disabled colliders and bodies with the Bullet objects they will need again; pools turn
    // them off and on all the time.
    std::vector<std::unique_ptr<ColliderEntry>> m_ParkedColliders;
    std::vector<std::unique_ptr<BodyEntry>> m_ParkedBodies;
    std::vector<Transform*> m_ChangedTransforms;
    std::vector<ColliderEntry*> m_ChangedColliders;
    std::vector<BodyEntry*> m_ChangedBodies;
    uint32_t m_LayerChangesSeen = 0;
    // Dynamic bodies, and kinematic ones marked within the last three steps: the only ones whose
    // velocity a step may save anew, or which need the velocity they enter a step with written down.
    std::vector<BodyEntry*> m_Lively;
    std::vector<btCollisionObject*> m_Marked;  // objects in the world marked since the last step
    std::vector<BodyEntry*> m_StepBodies;
    ContactTracker m_Contacts;
    mutable std::vector<const btDbvtNode*> m_SweepStack;  // kept between sweeps, so they allocate nothing
    LayerTable m_Layers;
    Vec3 m_Gravity{0, -9.81f, 0};
    float m_DampingStep = 0;  // the step the bodies' damping was computed for
    uint32_t m_NextSerial = 1;
    uint64_t m_Attachments = 0;
    int m_Inserted = 0;  // objects added to the broadphase since its trees were rebuilt
    int m_StepsSinceInsert = 0;
    int m_Step = 0;  // steps taken
    float m_PreviousStep = 0;  // the length of the last one
    float m_StepBeforeLast = 0;
};

}  // namespace Engine::PhysicsDetail
