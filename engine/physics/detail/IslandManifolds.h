#pragma once
// Private to engine/physics: what Bullet's island builder reads of the dispatcher while the world
// solves. A manifold between static or kinematic objects neither wakes nor joins anything there,
// and a level holds hundreds of them, so the builder sees only those with a dynamic side, in the
// dispatcher's order.
#include <btBulletDynamicsCommon.h>

namespace Engine::PhysicsDetail {

class IslandManifolds final : public btCollisionDispatcher {
public:
    explicit IslandManifolds(btCollisionDispatcher& all);
    // Takes the manifolds of this step from the dispatcher.
    void Take();

    int getNumManifolds() const override { return m_Kept.size(); }
    btPersistentManifold* getManifoldByIndexInternal(int index) override { return m_Kept[index]; }
    btPersistentManifold** getInternalManifoldPointer() override { return m_Kept.size() ? &m_Kept[0] : nullptr; }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return m_All.needsResponse(a, b);
    }

private:
    btCollisionDispatcher& m_All;
    btAlignedObjectArray<btPersistentManifold*> m_Kept;
};

}  // namespace Engine::PhysicsDetail
