#include "engine/physics/detail/PairIndex.h"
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

}  // namespace Engine::PhysicsDetail
