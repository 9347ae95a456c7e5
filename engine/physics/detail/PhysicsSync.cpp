// Transforms into the world before the step and dynamic bodies back into their transforms after it.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::PhysicsDetail {

btTransform PhysicsWorld::ColliderPose(const ColliderEntry& e) {
    const Transform& t = *e.collider->transform();
    // TransformPoint scales the centre while the rotation leaves scale out, as it is already in
    // the shape. A centre at x = 1 under scale 2 sits 2 units from the origin.
    return ToBt(t.rotation(), t.TransformPoint(e.collider->Geometry().center));
}

btTransform PhysicsWorld::BodyPose(const BodyEntry& b) {
    const Transform& t = *b.rigidbody->transform();
    return ToBt(t.rotation(), t.position());
}

Mat4 PhysicsWorld::LocalChain(const ColliderEntry& e) {
    const Transform* top = e.body->rigidbody->transform();
    Mat4 m(1.0f);
    // Climbs from the collider and puts each parent's matrix on the left, stopping below the body.
    // A collider on the body's own object gives the identity.
    for (const Transform* t = e.collider->transform(); t && t != top; t = t->parent())
        m = glm::translate(Mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
            glm::scale(Mat4(1.0f), t->localScale()) * m;
    return m;
}

btTransform PhysicsWorld::ChildTransform(const ColliderEntry& e) {
    // The collider's world pose seen from the body: undoing the body's pose leaves the offset the
    // compound needs.
    return BodyPose(*e.body).inverse() * ColliderPose(e);
}

void PhysicsWorld::UpdateMoved(btCollisionObject& object) {
    MarkMoved(object);
    // An object outside the world has no broadphase handle and so no bounds to refresh.
    if (object.getBroadphaseHandle()) m_World->updateSingleAabb(&object);
}

void PhysicsWorld::UpdateMoved(BodyEntry& b) {
    MarkMoved(b);
    if (b.body->getBroadphaseHandle()) m_World->updateSingleAabb(b.body.get());
}

void PhysicsWorld::PushTransforms() {
    // Colliders go before bodies, so that one with a new parent has joined the right compound
    // before that body's solids are looked at.
    CollectChanged();
    for (ColliderEntry* e : m_ChangedColliders) PushChangedCollider(*e);
    for (BodyEntry* b : m_ChangedBodies) {
        PushBody(*b);
        PushCompoundChildren(*b);
    }
}

void PhysicsWorld::PushChangedCollider(ColliderEntry& e) {
    if (!e.inWorld) return;
    const bool still = e.transform->worldChanges() == e.seen;
    // Layer is checked even if the transform stood still, since CollectChanged lists each collider
    // after a layer change.
    if (e.gameObject->layer() != e.layer || (!still && !ChainMatches(e))) {
        Reattach(e);
        return;
    }
    // Solids have no object and wait for PushCompoundChildren.
    if (e.object && !still) PushCollider(e);
}

void PhysicsWorld::PushCollider(ColliderEntry& e) {
    const Transform& t = *e.transform;
    const Mat4& m = t.localToWorldMatrix();
    // Noted even if the matrix proves equal, so the same change is not compared again.
    e.seen = t.worldChanges();
    if (m == e.pose) return;
    if (t.lossyScale() != e.scale) {
        Reattach(e);
        return;
    }
    e.pose = m;
    e.object->setWorldTransform(ColliderPose(e));
    UpdateMoved(*e.object);
}

void PhysicsWorld::PushBody(BodyEntry& b) {
    const Transform& t = *b.transform;
    if (t.worldChanges() == b.seen) return;
    const Mat4& m = t.localToWorldMatrix();
    b.seen = t.worldChanges();
    // Equal after ReadBackBodies, which stores the pose it wrote; a simulated move is thus not
    // pushed back as a new placement.
    if (m == b.pose) return;
    b.pose = m;
    btRigidBody& body = *b.body;
    const btTransform pose = BodyPose(b);
    body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the move; a dynamic body is placed.
    if (!b.rigidbody->isKinematic()) {
        body.setInterpolationWorldTransform(pose);
        // A sleeping body would otherwise hang where it was put.
        body.activate(true);
    }
    UpdateMoved(b);
}

void PhysicsWorld::PushCompoundChildren(BodyEntry& b) {
    std::vector<ColliderEntry*> rebuild;
    bool moved = false;
    for (ColliderEntry* e : b.solids) {
        const Transform& t = *e->transform;
        if (t.worldChanges() == e->seen) continue;
        if (t.lossyScale() != e->scale) {
            // Put off until after the loop, because Reattach reorders b.solids while it is being
            // walked.
            rebuild.push_back(e);
            continue;
        }
        t.localToWorldMatrix();
        e->seen = t.worldChanges();
        // A solid on the body's own object sits at the body's origin whatever moves.
        if (e->transform == b.transform) continue;
        const Mat4 local = LocalChain(*e);
        if (local != e->pose) {
            e->pose = local;
            // The false skips the bounds here; they are worked out once below for all moved
            // children.
            b.compound->updateChildTransform(e->child, ChildTransform(*e), false);
            moved = true;
        }
    }
    if (moved) {
        b.compound->recalculateLocalAabb();
        UpdateMoved(b);
    }
    for (ColliderEntry* e : rebuild) Reattach(*e);
}

// Bodies of one pool share a parent, whose inverse is worked out once for all of them.
void PhysicsWorld::ReadBackBodies() {
    const Transform* parent = nullptr;
    // The cached inverse holds for one parent at one change count, so a parent moved during this
    // loop gets a new one.
    uint64_t parentSeen = kUnseen;
    Mat4 toParent(1.0f);
    for (BodyEntry* entry : m_StepBodies) {
        BodyEntry& b = *entry;
        // Kinematic bodies follow their transforms, and sleeping ones have not moved.
        if (b.rigidbody->isKinematic() || !b.body->isActive()) continue;
        const btTransform& w = b.body->getWorldTransform();
        Transform& t = *b.transform;
        if (b.turned) {
            t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
        } else if (!t.parent()) {
            t.SetLocalPosition(FromBt(w.getOrigin()));
        } else {
            if (t.parent() != parent || t.parent()->worldChanges() != parentSeen) {
                parent = t.parent();
                toParent = glm::inverse(parent->localToWorldMatrix());
                parentSeen = parent->worldChanges();
            }
            // Under an unturned, unscaled parent at x = 10, a body at x = 12 gets local x = 2.
            t.SetLocalPosition(Vec3(toParent * Vec4(FromBt(w.getOrigin()), 1.0f)));
        }
        // Stored so that the next PushBody sees this write as already known.
        b.pose = t.localToWorldMatrix();
        b.seen = t.worldChanges();
    }
}

}  // namespace Engine::PhysicsDetail
