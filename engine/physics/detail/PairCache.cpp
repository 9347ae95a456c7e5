#include "engine/physics/detail/PairCache.h"
#include <algorithm>

namespace Engine::PhysicsDetail {

btBroadphasePair* PairIndex::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    m_Partners[a].push_back(b);
    m_Partners[b].push_back(a);
    return nullptr;
}

void* PairIndex::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) {
    Unlink(a, b);
    Unlink(b, a);
    return nullptr;
}

// A proxy left without partners loses its entry, so a new proxy at the same address starts empty.
void PairIndex::Unlink(btBroadphaseProxy* from, btBroadphaseProxy* partner) {
    const auto found = m_Partners.find(from);
    if (found == m_Partners.end()) return;
    std::vector<btBroadphaseProxy*>& partners = found->second;
    const auto at = std::find(partners.begin(), partners.end(), partner);
    if (at != partners.end()) {
        *at = partners.back();
        partners.pop_back();
    }
    if (partners.empty()) m_Partners.erase(found);
}

void PairCache::AddPairsOf(btBroadphaseProxy* proxy, std::vector<btBroadphasePair*>& out) {
    if (const std::vector<btBroadphaseProxy*>* partners = m_Index.PartnersOf(proxy))
        for (btBroadphaseProxy* partner : *partners)
            if (btBroadphasePair* pair = findPair(proxy, partner)) out.push_back(pair);
}

// The pairs stand in one array, so their addresses sort in its order.
const std::vector<btBroadphasePair*>& PairCache::PairsOf(btBroadphaseProxy* proxy) {
    m_Found.clear();
    AddPairsOf(proxy, m_Found);
    std::sort(m_Found.begin(), m_Found.end());
    return m_Found;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    for (btBroadphasePair* pair : PairsOf(proxy)) cleanOverlappingPair(*pair, dispatcher);
}

// Removing a pair moves the last pair into its place, so the lowest is looked up again each time.
void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    while (!PairsOf(proxy).empty()) {
        const btBroadphasePair& lowest = *m_Found.front();
        removeOverlappingPair(lowest.m_pProxy0, lowest.m_pProxy1, dispatcher);
    }
}

}  // namespace Engine::PhysicsDetail
