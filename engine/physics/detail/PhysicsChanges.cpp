// What a step looks at: the colliders and bodies whose transforms changed since the last push, and
// the bodies whose velocities it may change. Everything else stands still and is left alone.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include <algorithm>

namespace Engine::PhysicsDetail {

namespace {

// Each item once, in the order of its list.
template <class T>
void InListOrder(std::vector<T*>& items) {
    std::sort(items.begin(), items.end(), [](const T* a, const T* b) { return a->index < b->index; });
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

}  // namespace

void PhysicsWorld::CollectChanged() {
    Transform::TakeChanged(m_ChangedTransforms);
    m_ChangedColliders.clear();
    m_ChangedBodies.clear();
    for (const Transform* t : m_ChangedTransforms) AddChanged(*t);
    if (GameObject::layerChanges() != m_LayerChangesSeen) {
        m_LayerChangesSeen = GameObject::layerChanges();
        m_ChangedColliders.clear();
        for (auto& e : m_Colliders) m_ChangedColliders.push_back(e.get());
    }
    InListOrder(m_ChangedColliders);
    InListOrder(m_ChangedBodies);
}

void PhysicsWorld::AddChanged(const Transform& t) {
    for (const auto& c : t.gameObject()->components()) {
        if (auto* collider = c->As<Collider>()) {
            ColliderEntry* e = collider->m_Entry;
            if (!e) continue;
            m_ChangedColliders.push_back(e);
            if (e->body && !e->object) m_ChangedBodies.push_back(e->body);
        } else if (auto* rigidbody = c->As<Rigidbody>()) {
            if (rigidbody->m_Entry) m_ChangedBodies.push_back(rigidbody->m_Entry);
        }
    }
}

void PhysicsWorld::MarkMoved(btCollisionObject& object) {
    object.setUserIndex2(m_Step);
    if (!InWorld(object) || object.getUserIndex3() == m_Step) return;
    object.setUserIndex3(m_Step);
    m_Marked.push_back(&object);
}

void PhysicsWorld::Unmark(btCollisionObject& object) {
    if (object.getUserIndex3() != m_Step) return;
    object.setUserIndex3(-1);
    std::erase(m_Marked, &object);
}

void PhysicsWorld::MarkMoved(BodyEntry& b) {
    MarkMoved(*b.body);
    if (b.lively) return;
    b.lively = true;
    m_Lively.push_back(&b);
}

// A kinematic body's velocity is worked out anew in the two steps after it was marked, and the
// step after those still needs the velocity it enters with; a new step length resaves them all.
void PhysicsWorld::ChooseStepBodies(float dt) {
    m_StepBodies.clear();
    if (dt != m_PreviousStep || m_PreviousStep != m_StepBeforeLast) {
        for (auto& b : m_Bodies) m_StepBodies.push_back(b.get());
        return;
    }
    m_StepBodies = m_Lively;
    InListOrder(m_StepBodies);
}

void PhysicsWorld::PruneLively() {
    m_StepBodies.clear();
    std::erase_if(m_Lively, [this](BodyEntry* b) {
        b->lively = !b->body->isKinematicObject() || b->body->getUserIndex2() >= m_Step - 2;
        return !b->lively;
    });
}

}  // namespace Engine::PhysicsDetail
