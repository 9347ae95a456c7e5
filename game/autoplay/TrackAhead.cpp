/*
 * Lists what lies ahead of the runner, with its distance, sideways offset and worth. Gather
 * rebuilds a list sorted by path distance, at intervals or when the path changes, taking each
 * object's kind and nearest path point from m_Seen. Look searches that list and corrects the
 * stored points by how far each object has moved since.
 */
#include "game/autoplay/TrackAhead.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePath.h"
#include "game/core/TreeOrder.h"
#include "game/track/Interactable.h"
#include <algorithm>
#include <glm/glm.hpp>

namespace Corvane::Game {

namespace {
// How far a track object may have moved along the path since it was first seen (a cloned gate hops
// about eleven units ahead).
constexpr float kDrift = 15;

// The index fills the high half and the generation the low half, so objects with the same index
// but different generations get different keys.
uint64_t KeyOf(const Engine::Component& object) {
    const Engine::Handle handle = object.GetHandle();
    return uint64_t(handle.index) << 32 | handle.generation;
}
}  // namespace

// Kind and nearest path point are worked out only when an object is first met; later gathers reuse
// them, and Look measures movement from that point.
const TrackAhead::Known& TrackAhead::Remembered(Interactable& object, const Engine::SplinePath& path) {
    const uint64_t key = KeyOf(object);
    auto seen = m_Seen.find(key);
    if (seen == m_Seen.end())
        seen = m_Seen.emplace(key, Known{Engine::Ref<Interactable>(&object), KindOf(object),
                                         path.Nearest(object.transform()->position())})
                   .first;
    return seen->second;
}

// The track objects stand in the level's own scene, the active one.
void TrackAhead::Gather(const Engine::SplinePath& path) {
    // The remembered points lie on the old path and mean nothing on another, so a new path starts
    // afresh.
    if (m_Path != KeyOf(path)) m_Seen.clear();
    m_Path = KeyOf(path);
    std::vector<Interactable*> found;
    if (const Engine::Scene* level = Engine::SceneManager::GetActiveScene())
        found = Core::Utilities::InTreeOrder(Interactable::Existing(), *level);
    m_Known.clear();
    for (Interactable* object : found)
        if (const Known& known = Remembered(*object, path); known.kind != TrackKind::Ignored) m_Known.push_back(known);
    // Look's binary search and its early stop both depend on this order.
    std::sort(m_Known.begin(), m_Known.end(),
              [](const Known& a, const Known& b) { return a.beside.distance < b.beside.distance; });
}

std::vector<Sight> TrackAhead::Look(const Engine::SplinePath& path, float runnerDistance, const ShootData& shot,
                                    double now) {
    if (m_Path != KeyOf(path) || now >= m_GatheredAt + kGatherEvery) {
        Gather(path);
        m_GatheredAt = now;
    }
    std::vector<Sight> seen;
    // Stored distances date from first sight, so the search window is wider than the range by
    // kDrift at both ends. With the runner at 100 it starts past 85: an object first seen at 90
    // that has since moved 11 along is now 1 ahead and still found.
    auto known = std::upper_bound(m_Known.begin(), m_Known.end(), runnerDistance - kDrift,
                                  [](float distance, const Known& k) { return distance < k.beside.distance; });
    for (; known != m_Known.end() && known->beside.distance <= runnerDistance + kRange + kDrift; ++known) {
        // The list can be older than the objects in it, so each is checked again for being gone or
        // inactive.
        const Interactable* object = known->object.Get();
        if (!object || !object->gameObject()->activeInHierarchy()) continue;
        const Engine::Vec3 offset = object->transform()->position() - known->beside.position;
        // Movement is projected on the path's tangent at the stored point, which treats the path
        // as straight over that stretch.
        const float ahead = known->beside.distance + glm::dot(offset, known->beside.tangent) - runnerDistance;
        if (ahead <= 0 || ahead > kRange) continue;
        // Worth is asked for at each look, as it depends on the current shot; negative worth is
        // kept, so the steering can avoid such objects.
        if (const float worth = WorthOf(known->kind, *object, shot); worth != 0)
            seen.push_back({ahead, glm::dot(offset, known->beside.right()), worth});
    }
    return seen;
}

}  // namespace Corvane::Game
