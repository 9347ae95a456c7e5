// Colliders and bodies entering and leaving the world, and which body each collider belongs to.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Shapes.h"
#include <algorithm>

namespace Engine::PhysicsDetail {

namespace {

// Takes the item out of its list, the last one filling its place.
template <class T>
std::unique_ptr<T> SwapRemove(std::vector<std::unique_ptr<T>>& items, T& item) {
    // The index is read before the swap, and item itself stays put on the heap; only the pointers
    // to it move. The item that fills the gap must learn its new place. Of three items, taking out
    // number 0 puts number 2 in slot 0 with index 0; taking out number 2 leaves i equal to the new
    // size, so no index needs changing.
    const size_t i = item.index;
    std::swap(items[i], items.back());
    std::unique_ptr<T> removed = std::move(items.back());
    items.pop_back();
    if (i < items.size()) items[i]->index = i;
    return removed;
}

// Worked out from the whole list instead of clearing one bit on removal, since another solid may
// still be on the layer of the one that left.
uint32_t SolidLayers(const BodyEntry& b) {
    uint32_t bits = 0;
    for (const ColliderEntry* e : b.solids)
        bits |= LayerTable::Bit(e->layer);
    return bits;
}

}  // namespace

void PhysicsWorld::AddCollider(Collider& collider) {
    std::unique_ptr<ColliderEntry> entry;
    // A parked entry still has its shape and object, so Attach can put it back without building
    // either, provided the scale is the same.
    if (collider.m_Parked) {
        entry = SwapRemove(m_ParkedColliders, *collider.m_Parked);
        collider.m_Parked = nullptr;
    } else {
        entry = std::make_unique<ColliderEntry>();
        entry->collider = &collider;
        entry->handle = collider.GetHandle();
        entry->transform = collider.transform();
        entry->gameObject = collider.gameObject();
    }
    // A returning entry gets a new serial too, so serials follow the order of enabling and not
    // that of first creation.
    entry->serial = m_NextSerial++;
    entry->index = m_Colliders.size();
    collider.m_Entry = entry.get();
    m_Colliders.push_back(std::move(entry));
    // The entry has been moved into the list by now, so it is reached through the collider. Its
    // address is the same as before the move.
    Attach(*collider.m_Entry);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderEntry* e = collider.m_Entry;
    if (!e) return;
    // A collider with an object of its own keeps it while disabled, as pooled ones come back.
    const bool park = e->object && !collider.IsPendingDestroy();
    // Detach needs e->body to find the trigger list or compound it takes the entry from, so the
    // body is cleared after it.
    Detach(*e, park);
    e->body = nullptr;
    collider.m_Entry = nullptr;
    // Out of every list before partners hear of it: their hooks may change the world again.
    std::unique_ptr<ColliderEntry> owned = SwapRemove(m_Colliders, *e);
    m_Contacts.ColliderRemoved(*owned);
    // A hook run by the removal may have enabled the collider again, giving it a new entry, or
    // even parked that one. The old entry is then dropped on return instead of being parked as a
    // second one.
    if (!park || collider.m_Entry || collider.m_Parked) return;
    owned->index = m_ParkedColliders.size();
    collider.m_Parked = owned.get();
    m_ParkedColliders.push_back(std::move(owned));
}

void PhysicsWorld::ForgetParked(Collider& collider) {
    if (!collider.m_Parked) return;
    // The returned pointer is dropped at once, which frees the entry along with its shape and
    // object.
    SwapRemove(m_ParkedColliders, *collider.m_Parked);
    collider.m_Parked = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    if (collider.m_Entry) Reattach(*collider.m_Entry);
}

BodyEntry* PhysicsWorld::FindBody(const Collider& collider) const {
    // Starts at the collider's own object and climbs, so the nearest body wins. A Rigidbody
    // without an entry is passed over, and its colliders go to a body further up or stand alone.
    for (Transform* t = collider.transform(); t; t = t->parent()) {
        auto* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->m_Entry) return rb->m_Entry;
    }
    return nullptr;
}

std::vector<Transform*> PhysicsWorld::ParentChain(const Transform& t) {
    // Nearest parent first, without the transform itself; ChainMatches walks in the same order.
    std::vector<Transform*> chain;
    for (Transform* p = t.parent(); p; p = p->parent()) chain.push_back(p);
    return chain;
}

bool PhysicsWorld::ChainMatches(const ColliderEntry& e) const {
    size_t i = 0;
    for (Transform* p = e.collider->transform()->parent(); p; p = p->parent(), ++i)
        if (i >= e.chain.size() || e.chain[i] != p) return false;
    // Catches a chain that has become shorter. With A, B stored, parents A alone end at i = 1 and
    // fail here, while A, B, C fail in the loop when i reaches 2.
    return i == e.chain.size();
}

// Expects an entry that is not in the world. It records the layer, parents and scale that
// PushTransforms later compares against, then picks one of two forms: an object of its own, or a
// child of a body's compound.
void PhysicsWorld::Attach(ColliderEntry& e) {
    ++m_Attachments;
    Collider& c = *e.collider;
    Transform& t = *c.transform();
    e.layer = c.gameObject()->layer();
    e.trigger = c.isTrigger();
    e.seen = kUnseen;
    e.chain = ParentChain(t);
    const Vec3 scale = t.lossyScale();
    // Scale is built into the shape, so a new scale needs a new shape. The object goes first
    // because it points at the old one.
    if (!e.shape || scale != e.scale) {
        e.object.reset();
        e.scale = scale;
        e.shape = BuildShape(c.Geometry(), e.scale);
    }
    e.body = e.shape ? FindBody(c) : nullptr;
    // Without a shape there is nothing to add: inWorld stays false, and Detach and
    // PushChangedCollider then pass the entry by.
    if (!e.shape) return;
    if (!e.body || e.trigger) {
        AddOwnObject(e);
    } else {
        e.object.reset();
        AddCompoundChild(e);
    }
    e.inWorld = true;
}

// The presence of e.object tells which form Attach chose, so it is looked at before anything is
// freed. With keepShape, the shape and any object survive for the next Attach to use again.
void PhysicsWorld::Detach(ColliderEntry& e, bool keepShape) {
    if (!e.inWorld) return;
    ++m_Attachments;
    if (e.object) {
        m_World->removeCollisionObject(e.object.get());
        if (e.body) {
            auto& triggers = e.body->triggers;
            triggers.erase(std::remove(triggers.begin(), triggers.end(), &e), triggers.end());
        }
    } else {
        RemoveCompoundChild(e);
    }
    if (!keepShape) {
        e.object.reset();
        e.shape.reset();
    }
    e.inWorld = false;
}

void PhysicsWorld::Reattach(ColliderEntry& e, bool keepShape) {
    Detach(e, keepShape);
    Attach(e);
}

void PhysicsWorld::ReattachSubtree(Transform& root) {
    // Shapes are kept because only the owner differs. Colliders below a nested body still find
    // that one first and are left alone.
    for (Collider* c : root.gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->m_Entry && FindBody(*c) != c->m_Entry->body) Reattach(*c->m_Entry, true);
}

void PhysicsWorld::AddOwnObject(ColliderEntry& e) {
    const bool fresh = !e.object;
    if (fresh) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kColliderObject);
    }
    // A body's trigger follows its transform like a kinematic object.
    int flags = e.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Triggers still report contacts but push nothing away.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.transform->Watch();
    e.pose = e.transform->localToWorldMatrix();
    e.object->setWorldTransform(ColliderPose(e));
    m_World->addCollisionObject(e.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Comes after adding, because MarkMoved lists just the objects that are in the world.
    MarkMoved(*e.object);
    // Forced because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, which a reused
    // object may still have from an earlier stay on a body.
    e.object->forceActivationState(e.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (e.body) e.body->triggers.push_back(&e);
    // Objects coming back from a pool are not the batches of new ones that leave the trees poor.
    if (fresh) CountInsert();
}

void PhysicsWorld::CountInsert() {
    ++m_Inserted;
    m_StepsSinceInsert = 0;
}

void PhysicsWorld::ReaddObject(ColliderEntry& e) {
    // Leaving and entering again gives the object a new broadphase proxy and drops its old pairs;
    // pose and flags stay with the object.
    m_World->removeCollisionObject(e.object.get());
    m_World->addCollisionObject(e.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    MarkMoved(*e.object);
    CountInsert();
}

void PhysicsWorld::AddCompoundChild(ColliderEntry& e) {
    BodyEntry& b = *e.body;
    e.transform->Watch();
    // The pose here is relative to the body, unlike that of an own object, so moving the body as a
    // whole does not count as a move of its solids.
    e.pose = LocalChain(e);
    // Solids and compound children share one numbering: with two solids present, the new one is
    // child 2 in both.
    e.child = static_cast<int>(b.solids.size());
    b.compound->addChildShape(ChildTransform(e), e.shape.get());
    b.solids.push_back(&e);
    b.layerBits = SolidLayers(b);
    UpdateMassProperties(b);
    ReaddBody(b);
}

void PhysicsWorld::RemoveCompoundChild(ColliderEntry& e) {
    BodyEntry& b = *e.body;
    const auto i = static_cast<size_t>(e.child);
    // Bullet fills the hole with the last child; the list follows.
    b.compound->removeChildShapeByIndex(e.child);
    // Removal by index does not shrink the compound's bounds.
    b.compound->recalculateLocalAabb();
    b.solids[i] = b.solids.back();
    // With children 0 to 3, removing 1 moves 3 into its place. If the last one is removed this
    // writes to e itself, which is why e.child is set to -1 afterwards.
    b.solids[i]->child = static_cast<int>(i);
    b.solids.pop_back();
    e.child = -1;
    b.layerBits = SolidLayers(b);
    UpdateMassProperties(b);
    ReaddBody(b);
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    std::unique_ptr<BodyEntry> entry = UnparkBody(rigidbody);
    if (!entry) {
        entry = std::make_unique<BodyEntry>();
        entry->rigidbody = &rigidbody;
        entry->transform = rigidbody.transform();
        entry->compound = std::make_unique<btCompoundShape>(false, 0);
        // No motion state is given, so poses are written to and read from the body directly.
        entry->body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1, nullptr, entry->compound.get()));
        entry->body->setUserPointer(entry.get());
        entry->body->setUserIndex(kBodyObject);
    }
    BodyEntry& b = *entry;
    b.index = m_Bodies.size();
    b.transform->Watch();
    b.pose = b.transform->localToWorldMatrix();
    b.seen = kUnseen;
    b.body->setWorldTransform(BodyPose(b));
    // Bullet takes a kinematic body's velocity from the gap between these two transforms; setting
    // both keeps a new body from starting with a jump.
    b.body->setInterpolationWorldTransform(BodyPose(b));
    rigidbody.m_Entry = &b;
    m_Bodies.push_back(std::move(entry));
    ApplyBodyProperties(b);
    SetVelocity(b, rigidbody.m_Velocity);
    SetAngularVelocity(b, rigidbody.m_AngularVelocity);
    // Needs rigidbody.m_Entry set, since FindBody passes over bodies without one.
    ReattachSubtree(*rigidbody.transform());
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyEntry* b = rigidbody.m_Entry;
    if (!b) return;
    // Saved in the component so that AddBody can give them back when the body is enabled again.
    rigidbody.m_Velocity = Velocity(*b);
    rigidbody.m_AngularVelocity = AngularVelocity(*b);
    if (InWorld(*b->body)) m_World->removeRigidBody(b->body.get());
    if (b->lively) std::erase(m_Lively, b);
    b->lively = false;
    // A copy, since ParkBody clears the body's lists before the last loop runs.
    std::vector<ColliderEntry*> attached = b->solids;
    attached.insert(attached.end(), b->triggers.begin(), b->triggers.end());
    for (ColliderEntry* e : attached) {
        // The whole body is going, so entries are reset by hand; Detach would work out mass and
        // layers again after each solid.
        if (e->object) m_World->removeCollisionObject(e->object.get());
        e->object.reset();
        e->shape.reset();
        e->child = -1;
        e->body = nullptr;
        e->inWorld = false;
    }
    // Cleared before the colliders attach again, so that FindBody climbs past this body.
    rigidbody.m_Entry = nullptr;
    std::unique_ptr<BodyEntry> owned = SwapRemove(m_Bodies, *b);
    if (!rigidbody.IsPendingDestroy()) ParkBody(std::move(owned));
    // Colliders about to go with their object need no new home.
    for (ColliderEntry* e : attached)
        if (e->collider->gameObject()->activeInHierarchy() && !e->collider->IsPendingDestroy()) Attach(*e);
}

void PhysicsWorld::ParkBody(std::unique_ptr<BodyEntry> b) {
    // Its colliders have left it; their shapes are theirs.
    for (int i = b->compound->getNumChildShapes() - 1; i >= 0; --i) b->compound->removeChildShapeByIndex(i);
    b->compound->recalculateLocalAabb();
    b->solids.clear();
    b->triggers.clear();
    b->layerBits = 0;
    b->index = m_ParkedBodies.size();
    b->rigidbody->m_Parked = b.get();
    m_ParkedBodies.push_back(std::move(b));
}

// A parked body, set back to how a new one starts.
std::unique_ptr<BodyEntry> PhysicsWorld::UnparkBody(Rigidbody& rigidbody) {
    if (!rigidbody.m_Parked) return nullptr;
    std::unique_ptr<BodyEntry> b = SwapRemove(m_ParkedBodies, *rigidbody.m_Parked);
    rigidbody.m_Parked = nullptr;
    btRigidBody& body = *b->body;
    // Forces gathered before the body was disabled would otherwise act in its first step back.
    body.clearForces();
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    b->velocityBeforeStep = Vec3(0);
    b->angularAcceleration = Vec3(0);
    return b;
}

void PhysicsWorld::ForgetParked(Rigidbody& rigidbody) {
    if (!rigidbody.m_Parked) return;
    SwapRemove(m_ParkedBodies, *rigidbody.m_Parked);
    rigidbody.m_Parked = nullptr;
}

void PhysicsWorld::BodyPropertiesChanged(Rigidbody& rigidbody) {
    // Without an entry nothing is lost: AddBody applies the properties when the body enters.
    if (rigidbody.m_Entry) ApplyBodyProperties(*rigidbody.m_Entry);
}

}  // namespace Engine::PhysicsDetail
