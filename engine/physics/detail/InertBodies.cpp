// Kinematic bodies that never sleep do nothing in Bullet's per-body loops (gravity, damping, the
// predicted and integrated moves, sleeping), yet a level holds hundreds of them. Bullet's list of
// non-static bodies keeps only the others; the engine saves the inert ones' velocities from its own
// list of recently moved bodies and clears what forces they held on the step they turned kinematic.
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine::PhysicsDetail {

bool PhysicsWorld::DynamicsWorld::Inert(const btRigidBody& body) {
    return body.isKinematicObject() && body.getActivationState() == DISABLE_DEACTIVATION;
}

void PhysicsWorld::DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    const int listed = m_nonStaticRigidBodies.size();
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    if (m_nonStaticRigidBodies.size() > listed) m_AllNonStatic.push_back(body);
    m_Refilter = true;
}

// Bullet swaps the last body into the hole; the full list does the same, so the filtered one
// taken from it keeps Bullet's order.
void PhysicsWorld::DynamicsWorld::removeRigidBody(btRigidBody* body) {
    world->Unmark(*body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
    m_AllNonStatic.remove(body);
    m_Refilter = true;
}

void PhysicsWorld::DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    world->Unmark(*object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

int PhysicsWorld::DynamicsWorld::stepSimulation(btScalar dt, int maxSubSteps, btScalar fixedStep) {
    if (m_Refilter) {
        m_Refilter = false;
        m_nonStaticRigidBodies.resize(0);
        for (int i = 0; i < m_AllNonStatic.size(); ++i)
            if (!Inert(*m_AllNonStatic[i])) m_nonStaticRigidBodies.push_back(m_AllNonStatic[i]);
    }
    return btDiscreteDynamicsWorld::stepSimulation(dt, maxSubSteps, fixedStep);
}

// Only a body that turned kinematic since the last step can hold forces: it was marked then.
void PhysicsWorld::DynamicsWorld::clearForces() {
    btDiscreteDynamicsWorld::clearForces();
    for (const BodyEntry* b : world->m_StepBodies)
        if (InWorld(*b->body) && Inert(*b->body)) b->body->clearForces();
}

}  // namespace Engine::PhysicsDetail
