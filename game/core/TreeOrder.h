#pragma once
#include "engine/core/Component.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class Scene;
}

namespace Corvane::Core::Utilities {

namespace Detail {
// Where a walk of a scene's trees meets components: for each, the indices from the scene's roots down
// to its object (a parent before its children), then its place on the object.
class TreePlaces {
public:
    // False, and nothing kept, when the walk would not reach the component: it stands in another
    // scene, or it or a parent is inactive or being destroyed.
    bool Add(const Engine::Component& component, const Engine::Scene& scene);
    // The kept places in walk order, as positions in the order they were added.
    std::vector<size_t> WalkOrder() const;

private:
    struct Place {
        size_t from, to;  // its path in m_Steps
        uint32_t component;
    };
    std::span<const uint32_t> PathOf(const Place& place) const;
    bool Before(const Place& a, const Place& b) const;
    std::vector<uint32_t> m_Steps;  // every kept path, one after another
    std::vector<Place> m_Places;
};
}  // namespace Detail

// Of `candidates`, those CollectInTree would gather from the scene's roots, in the order it would
// gather them; found by climbing from each candidate, so the scene's other objects are never visited.
template <class T>
std::vector<T*> InTreeOrder(const std::vector<T*>& candidates, const Engine::Scene& scene) {
    Detail::TreePlaces places;
    std::vector<T*> kept;
    for (T* candidate : candidates)
        if (places.Add(*candidate, scene)) kept.push_back(candidate);
    std::vector<T*> out;
    out.reserve(kept.size());
    for (size_t at : places.WalkOrder()) out.push_back(kept[at]);
    return out;
}

}  // namespace Corvane::Core::Utilities
