#include "game/core/TreeOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Corvane::Core::Utilities::Detail {

namespace {
template <class List, class Item>
bool IndexIn(const List& list, const Item* item, uint32_t& index) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (&*list[i] != item) continue;
        index = static_cast<uint32_t>(i);
        return true;
    }
    return false;
}
}  // namespace

bool PlaceInTree(const Engine::Component& component, const Engine::Scene& scene, TreePlace& place) {
    place.path.clear();
    const Engine::GameObject* object = component.gameObject();
    if (!object || !IndexIn(object->components(), &component, place.component)) return false;
    for (const Engine::Transform* at = object->transform();; at = at->parent()) {
        const Engine::GameObject* step = at->gameObject();
        if (!step->activeSelf() || step->IsPendingDestroy()) return false;
        uint32_t index = 0;
        const Engine::Transform* parent = at->parent();
        if (parent ? !IndexIn(parent->children(), at, index) : !IndexIn(scene.rootObjects(), step, index)) return false;
        place.path.push_back(index);
        if (!parent) break;
    }
    std::reverse(place.path.begin(), place.path.end());
    return true;
}

}  // namespace Corvane::Core::Utilities::Detail
