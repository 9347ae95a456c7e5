/*
 * Refills a filtered list of another dispatcher's manifold pointers each time Take is called.
 */
#include "engine/physics/detail/IslandManifolds.h"

namespace Engine::PhysicsDetail {

IslandManifolds::IslandManifolds(btCollisionDispatcher& all)
    : btCollisionDispatcher(all.getCollisionConfiguration()), m_All(all) {}

void IslandManifolds::Take() {
    // These pointers are borrowed: one released by the source dispatcher later stays listed here
    // until the next Take.
    m_Kept.resize(0);
    const int count = m_All.getNumManifolds();
    btPersistentManifold** all = m_All.getInternalManifoldPointer();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = all[i];
        if (!m->getBody0()->isStaticOrKinematicObject() || !m->getBody1()->isStaticOrKinematicObject())
            m_Kept.push_back(m);
    }
}

}  // namespace Engine::PhysicsDetail
