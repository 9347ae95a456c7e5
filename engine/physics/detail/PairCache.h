#pragma once
// Private to engine/physics.
#include <btBulletCollisionCommon.h>
#include <unordered_map>
#include <vector>

namespace Engine::PhysicsDetail {

// The partners of every broadphase proxy, told by the pair cache as its pairs come and go, so a step
// finds the pairs of the few objects that moved without walking every pair of those standing still.
class PairIndex final : public btOverlappingPairCallback {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
    // The pair cache removes a proxy's pairs one by one, each through removeOverlappingPair.
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}

    const std::vector<btBroadphaseProxy*>* PartnersOf(const btBroadphaseProxy* proxy) const {
        const auto found = m_Partners.find(proxy);
        return found == m_Partners.end() ? nullptr : &found->second;
    }

private:
    void Unlink(btBroadphaseProxy* from, btBroadphaseProxy* partner);

    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> m_Partners;
};

// Bullet's pair cache, which lets go of an object's pairs through its partners instead of a walk
// over every pair, in the order that walk would take: lowest place in the pair array first.
class PairCache final : public btHashedOverlappingPairCache {
public:
    // Bullet keeps the setter private in this class, public in its base.
    PairCache() { static_cast<btOverlappingPairCache*>(this)->setInternalGhostPairCallback(&m_Index); }

    // Appends the proxy's pairs to `out`, in no particular order.
    void AddPairsOf(btBroadphaseProxy* proxy, std::vector<btBroadphasePair*>& out);
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
    // The proxy's pairs, in the pair array's order.
    const std::vector<btBroadphasePair*>& PairsOf(btBroadphaseProxy* proxy);

    PairIndex m_Index;
    std::vector<btBroadphasePair*> m_Found;
};

}  // namespace Engine::PhysicsDetail
