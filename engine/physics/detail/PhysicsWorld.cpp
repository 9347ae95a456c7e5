/*
 * Runs Bullet's dynamics inside the engine's fixed step and maps Bullet objects back to colliders
 * and bodies through their user index and user pointer. A step pushes changed transforms in, lets
 * Bullet step, reads poses back and then updates the contacts, in that order. The nested filter,
 * world and dispatcher override Bullet's hooks; m_Marked and the awake bodies decide which pairs
 * reach the narrow phase. Entries own the Bullet objects, so an object has to leave Bullet's world
 * before its entry goes.
 */
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/IslandManifolds.h"
#include <algorithm>

namespace Engine::PhysicsDetail {

namespace {
PhysicsWorld* g_World = nullptr;
}  // namespace

// Early in every phase, so the step's hooks run before other modules look at the world.
VR_REGISTER_MODULE(PhysicsWorld, 10);

PhysicsWorld::PhysicsWorld()
    : m_Config(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<Dispatcher>(m_Config.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>(&m_PairCache)),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<DynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(), m_Config.get())),
      m_Contacts(*this) {
    // Pairs of moved objects are looked for once in the step, tree against tree, not per move.
    m_Broadphase->m_deferedcollide = true;
    m_Filter.world = this;
    m_Dispatcher->world = this;
    m_World->world = this;
    m_World->islands = std::make_unique<IslandManifolds>(*m_Dispatcher);
    m_World->getPairCache()->setOverlapFilterCallback(&m_Filter);
    // Comes before setGravity because it may replace m_Gravity. A wrong asset type throws here,
    // before g_World is set.
    LoadSettings();
    m_World->setGravity(ToBt(m_Gravity));
    g_World = this;
    Layers::UseNames(&m_Layers.names());
}

PhysicsWorld::~PhysicsWorld() {
    // A world constructed later has taken over g_World and the layer names; this one then leaves
    // both alone.
    if (g_World == this) {
        g_World = nullptr;
        Layers::UseNames(nullptr);
    }
    // m_Colliders and m_Bodies are declared after m_World and so are destroyed before it; objects
    // still in Bullet's world would leave it with dangling pointers. The components may live on,
    // so their entry pointers are cleared too.
    for (auto& e : m_Colliders) {
        if (e->object) m_World->removeCollisionObject(e->object.get());
        e->collider->m_Entry = nullptr;
    }
    for (auto& b : m_Bodies) {
        if (InWorld(*b->body)) m_World->removeRigidBody(b->body.get());
        b->rigidbody->m_Entry = nullptr;
    }
    for (auto& e : m_ParkedColliders) e->collider->m_Parked = nullptr;
    for (auto& b : m_ParkedBodies) b->rigidbody->m_Parked = nullptr;
}

PhysicsWorld* PhysicsWorld::Instance() { return g_World; }

ColliderEntry* PhysicsWorld::EntryOf(const Collider& collider) { return collider.m_Entry; }

void PhysicsWorld::LoadSettings() {
    Asset* asset = AssetDatabase::Load(PhysicsSettings::kPath);
    if (!asset) return;
    auto* settings = dynamic_cast<PhysicsSettings*>(asset);
    if (!settings)
        throw ContentError(std::string("assets/") + PhysicsSettings::kPath + ".json", "", "type",
                           "expected a PhysicsSettings asset");
    m_Layers.Apply(*settings);
    m_Gravity = settings->gravity();
}

void PhysicsWorld::AfterFixedUpdate(float dt) {
    PushTransforms();
    PrepareBodies(dt);
    // In Bullet, zero substeps means one step of exactly dt, with no time carried over to the next
    // call.
    m_World->stepSimulation(dt, 0);
    StepFreeBodies(dt);
    // MovedSinceLastStep compares an object's mark with m_Step, so counting up expires this step's
    // marks all at once, and m_Marked is emptied with them. Anything marked from here on belongs
    // to the next step.
    ++m_Step;
    m_Marked.clear();
    m_StepBeforeLast = m_PreviousStep;
    m_PreviousStep = dt;
    ReadBackBodies();
    PruneLively();
    RebuildBroadphaseTrees();
    m_Contacts.Update(*m_Dispatcher);
}

// Objects inserted one by one leave the broadphase trees poor for queries. Once a batch has
// settled into the tree of resting objects (two steps in Bullet), both trees are rebuilt.
void PhysicsWorld::RebuildBroadphaseTrees() {
    constexpr int kBatch = 64;
    constexpr int kSettleSteps = 3;
    constexpr int kLeavesPerSplit = 8;
    // The step counter only advances once 64 objects are waiting. Starting from 0, two calls
    // return and the third rebuilds.
    if (m_Inserted < kBatch || ++m_StepsSinceInsert < kSettleSteps) return;
    m_Broadphase->m_sets[0].optimizeTopDown(kLeavesPerSplit);
    m_Broadphase->m_sets[1].optimizeTopDown(kLeavesPerSplit);
    m_Inserted = 0;
}

void PhysicsWorld::SetGravity(Vec3 value) {
    m_Gravity = value;
    m_World->setGravity(ToBt(value));
    for (auto& b : m_Bodies) {
        // Bullet's own setGravity passes over sleeping bodies and those outside its world, and
        // knows nothing of useGravity, so each body is set again after it. Sleeping dynamic bodies
        // are woken, or they would stay put under the new pull.
        b->body->setGravity(b->rigidbody->useGravity() ? ToBt(value) : btVector3(0, 0, 0));
        if (!b->rigidbody->isKinematic()) b->body->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    m_Layers.SetIgnore(a, b, ignore);
    // Pairs the filter turned away are only looked for again when an object enters the broadphase.
    for (auto& e : m_Colliders)
        if (e->object && (e->layer == a || e->layer == b)) ReaddObject(*e);
    // Solids have no object of their own and are reached through their body. It may carry several
    // layers, so one shared bit is enough to add it back.
    const uint32_t bits = LayerTable::Bit(a) | LayerTable::Bit(b);
    for (auto& body : m_Bodies)
        if (body->layerBits & bits) ReaddBody(*body);
}

// The user index tells what the user pointer is. A body also needs the child index: with two
// solids, child 1 gives solids[1] and child -1 gives null, while a single solid is returned for
// any child value.
ColliderEntry* PhysicsWorld::Resolve(const btCollisionObject* object, int child) const {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(object->getUserPointer());
    if (child >= 0 && static_cast<size_t>(child) < b->solids.size()) return b->solids[static_cast<size_t>(child)];
    return b->solids.size() == 1 ? b->solids.front() : nullptr;
}

bool PhysicsWorld::OneCollider(const btCollisionObject& o) {
    return o.getUserIndex() != kBodyObject || static_cast<const BodyEntry*>(o.getUserPointer())->solids.size() <= 1;
}

static const BodyEntry* OwnerBody(const btCollisionObject& o) {
    if (o.getUserIndex() == kBodyObject) return static_cast<const BodyEntry*>(o.getUserPointer());
    if (o.getUserIndex() == kColliderObject) return static_cast<const ColliderEntry*>(o.getUserPointer())->body;
    return nullptr;
}

uint32_t PhysicsWorld::LayerBits(const btCollisionObject& o) const {
    if (o.getUserIndex() == kBodyObject) return static_cast<const BodyEntry*>(o.getUserPointer())->layerBits;
    if (o.getUserIndex() != kColliderObject) return 0;
    return LayerTable::Bit(static_cast<const ColliderEntry*>(o.getUserPointer())->layer);
}

uint32_t PhysicsWorld::HooksOf(const ColliderEntry& e) {
    uint32_t hooks = e.collider->gameObject()->hooks();
    if (e.body) hooks |= e.body->rigidbody->gameObject()->hooks();
    return hooks;
}

uint32_t PhysicsWorld::HooksOf(const btCollisionObject& o) {
    if (o.getUserIndex() == kColliderObject) return HooksOf(*static_cast<const ColliderEntry*>(o.getUserPointer()));
    if (o.getUserIndex() != kBodyObject) return 0;
    const auto* b = static_cast<const BodyEntry*>(o.getUserPointer());
    uint32_t hooks = b->rigidbody->gameObject()->hooks();
    for (const ColliderEntry* e : b->solids) hooks |= e->collider->gameObject()->hooks();
    return hooks;
}

bool PhysicsWorld::ObjectsInteract(const btCollisionObject& a, const btCollisionObject& b) const {
    const BodyEntry* ba = OwnerBody(a);
    const BodyEntry* bb = OwnerBody(b);
    // At least one side must belong to a body, and not both to the same one, or a trigger would
    // meet its own body's solids.
    if ((!ba && !bb) || ba == bb) return false;
    const uint32_t la = LayerBits(a), lb = LayerBits(b);
    // Clearing the lowest set bit each round visits one layer at a time: bits 0b1010 test the
    // masks of layers 1 and 3.
    for (uint32_t bits = la; bits; bits &= bits - 1)
        if (m_Layers.Mask(__builtin_ctz(bits)) & lb) return true;
    return false;
}

// The rule for one collider against another. A compound can pass ObjectsInteract through a solid
// on one layer while its solid on another layer fails here.
bool PhysicsWorld::EntriesInteract(const ColliderEntry& a, const ColliderEntry& b) const {
    if ((!a.body && !b.body) || a.body == b.body) return false;
    return m_Layers.Collide(a.layer, b.layer);
}

btTransform PhysicsWorld::WorldTransform(const ColliderEntry& e) const {
    if (e.object) return e.object->getWorldTransform();
    // Solids live in the compound, so their pose is the body's times the child's. This needs
    // e.body set and e.child valid.
    return e.body->body->getWorldTransform() * e.body->compound->getChildTransform(e.child);
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return world->ObjectsInteract(*static_cast<btCollisionObject*>(a->m_clientObject),
                                  *static_cast<btCollisionObject*>(b->m_clientObject));
}

// The awake dynamic bodies, in the order of the world's objects, as the broadphase takes them in turn.
void PhysicsWorld::DynamicsWorld::updateAabbs() {
    m_Awake.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* o = m_nonStaticRigidBodies[i];
        if (o->isActive() && !o->isStaticOrKinematicObject() && o->getBroadphaseHandle()) m_Awake.push_back(o);
    }
    m_Awake.quickSort([](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    for (int i = 0; i < m_Awake.size(); ++i) updateSingleAabb(m_Awake[i]);
}

void PhysicsWorld::DynamicsWorld::saveKinematicState(btScalar dt) {
    for (const BodyEntry* b : world->m_StepBodies) {
        btRigidBody& body = *b->body;
        if (InWorld(body) && body.isKinematicObject() && world->KinematicStateStale(body, dt)) body.saveKinematicState(dt);
    }
}

// Only the solver moves awake dynamic bodies; everything else moves when code places it. A pair
// where neither side moved would give the contacts it already has, which its manifold keeps: a
// trigger still notices a body that went to sleep inside it.
bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return Movable(*a) || Movable(*b);
}

void PhysicsWorld::Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache*, const btDispatcherInfo& info,
                                                         btDispatcher*) {
    FindMovablePairs();
    // The pointers lead into the pair cache's array and hold only until a pair is next added or
    // removed.
    for (btBroadphasePair* pair : movablePairs) getNearCallback()(*pair, *this, info);
}

// Objects moved since the last step and awake dynamic bodies can have new contacts; the pairs of
// sleeping dynamic bodies are kept apart. The pair cache keeps its pairs in one array, so sorting
// their addresses gives the order a walk over every pair would visit them in.
void PhysicsWorld::Dispatcher::FindMovablePairs() {
    movablePairs.clear();
    sleepingPairs.clear();
    PairCache& pairs = world->m_PairCache;
    for (btCollisionObject* o : world->m_Marked)
        if (o->getBroadphaseHandle()) pairs.AddPairsOf(o->getBroadphaseHandle(), movablePairs);
    const btAlignedObjectArray<btRigidBody*>& bodies = world->m_World->StepBodies();
    for (int i = 0; i < bodies.size(); ++i) {
        btRigidBody& b = *bodies[i];
        // A marked body already gave its pairs through m_Marked; static and kinematic ones count
        // only when marked.
        if (b.isStaticOrKinematicObject() || world->MovedSinceLastStep(b) || !b.getBroadphaseHandle()) continue;
        pairs.AddPairsOf(b.getBroadphaseHandle(), b.isActive() ? movablePairs : sleepingPairs);
    }
    // A pair of two moving objects is collected once from each side, so the sorted list is also
    // freed of repeats. sleepingPairs gets neither treatment, so its readers cannot count on order
    // or uniqueness.
    std::sort(movablePairs.begin(), movablePairs.end());
    movablePairs.erase(std::unique(movablePairs.begin(), movablePairs.end()), movablePairs.end());
}

btPersistentManifold* PhysicsWorld::Dispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    world->m_Contacts.ManifoldAdded(*manifold);
    return manifold;
}

void PhysicsWorld::Dispatcher::releaseManifold(btPersistentManifold* manifold) {
    // The tracker is told first, while the manifold can still be read.
    world->m_Contacts.ManifoldReleased(*manifold);
    btCollisionDispatcher::releaseManifold(manifold);
}

bool PhysicsWorld::DynamicsWorld::HasDynamicBodies() const {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (!m_nonStaticRigidBodies[i]->isStaticOrKinematicObject()) return true;
    return false;
}

void PhysicsWorld::DynamicsWorld::calculateSimulationIslands() {
    if (HasDynamicBodies()) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

// Defaulted here, where IslandManifolds is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
PhysicsWorld::DynamicsWorld::~DynamicsWorld() = default;

void PhysicsWorld::DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    if (!HasDynamicBodies()) return;
    // Bullet's solve asks the world's dispatcher for manifolds, so meanwhile m_dispatcher1 points
    // at the islands object, after its Take call. The real one has to be put back, as the next
    // narrow phase goes through the same pointer.
    btDispatcher* all = m_dispatcher1;
    islands->Take();
    m_dispatcher1 = islands.get();
    btDiscreteDynamicsWorld::solveConstraints(info);
    m_dispatcher1 = all;
}

}  // namespace Engine::PhysicsDetail
