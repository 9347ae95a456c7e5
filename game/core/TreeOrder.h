#pragma once
#include "engine/core/Component.h"
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
class Scene;
}

namespace Corvane::Core::Utilities {

namespace Detail {
// Where a walk of the scene's trees meets a component: the indices from the scene's roots down to its
// object (a parent before its children), then the component's place on the object.
struct TreePlace {
    std::vector<uint32_t> path;
    uint32_t component = 0;
    bool operator<(const TreePlace& other) const {
        return path != other.path ? path < other.path : component < other.component;
    }
};
// False when the walk would not reach the component: it stands in another scene, or it or a parent is
// inactive or being destroyed.
bool PlaceInTree(const Engine::Component& component, const Engine::Scene& scene, TreePlace& place);
}  // namespace Detail

// Of `candidates`, those CollectInTree would gather from the scene's roots, in the order it would
// gather them; found by climbing from each candidate, so the scene's other objects are never visited.
template <class T>
std::vector<T*> InTreeOrder(const std::vector<T*>& candidates, const Engine::Scene& scene) {
    std::vector<std::pair<Detail::TreePlace, T*>> placed;
    Detail::TreePlace place;
    for (T* candidate : candidates)
        if (Detail::PlaceInTree(*candidate, scene, place)) placed.emplace_back(place, candidate);
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(placed.size());
    for (const auto& [at, item] : placed) out.push_back(item);
    return out;
}

}  // namespace Corvane::Core::Utilities
