#include "game/autoplay/TrackAhead.h"
#include "engine/core/GameObject.h"
#include "engine/spline/SplinePath.h"
#include "game/core/FindObjectsOfType.h"
#include "game/track/CollectibleSoldierCard.h"
#include "game/track/Collectible.h"
#include "game/track/EvolveCollectible.h"
#include "game/track/GateDefault.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleGateLock.h"
#include <glm/glm.hpp>

namespace Corvane::Game {

float TrackAhead::WorthOf(const Interactable& object) {
    if (object.m_State != Interactable::State::None) return 0;
    if (auto* gate = dynamic_cast<const GateDefault*>(&object)) return gate->m_Value > 0 ? 1 + gate->m_Value * 0.1f : -1;
    if (auto* gate = dynamic_cast<const Gate*>(&object)) return gate->m_UseLockObstacle ? 0.3f : 1.5f;
    // A gate's lock is shot away, not run into.
    if (dynamic_cast<const ObstacleGateLock*>(&object)) return 0;
    if (dynamic_cast<const Obstacle*>(&object)) return -2;
    if (dynamic_cast<const CollectibleSoldierCard*>(&object)) return 0.8f;
    if (dynamic_cast<const EvolveCollectible*>(&object)) return 0.6f;
    if (dynamic_cast<const Collectible*>(&object)) return 0.5f;
    return 0;
}

std::vector<Sight> TrackAhead::Look(const Engine::SplinePath& path, float runnerDistance) {
    if (m_Path != &path) m_Places.clear();
    m_Path = &path;
    std::vector<Sight> seen;
    for (Interactable* object : Core::Utilities::FindObjectsOfType<Interactable>()) {
        const Engine::Handle handle = object->GetHandle();
        const uint64_t key = uint64_t(handle.index) << 32 | handle.generation;
        auto place = m_Places.find(key);
        if (place == m_Places.end()) {
            const Engine::Vec3 at = object->transform()->position();
            const Engine::SplineSample s = path.Nearest(at);
            place = m_Places.emplace(key, Place{s.distance, glm::dot(at - s.position, s.right())}).first;
        }
        const float ahead = place->second.distance - runnerDistance;
        if (ahead <= 0 || ahead > kRange) continue;
        if (const float worth = WorthOf(*object); worth != 0) seen.push_back({ahead, place->second.lateral, worth});
    }
    return seen;
}

}  // namespace Corvane::Game
