/*
 * Sorts components into the order of a depth-first walk without walking the scene. Add climbs from
 * a component to its root and records the child index at each level; WalkOrder then compares those
 * paths. All paths share m_Steps, and each Place marks its own range. Paths count from one scene's
 * roots, so an instance should be filled from a single scene.
 */
#include "game/core/TreeOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include <algorithm>
#include <compare>
#include <numeric>

namespace Corvane::Core::Utilities::Detail {

namespace {
template <class List, class Item>
bool IndexIn(const List& list, const Item* item, uint32_t& index) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Compares addresses, so the item must be the very object in the list.
        if (&*list[i] != item) continue;
        index = static_cast<uint32_t>(i);
        return true;
    }
    return false;
}

// The object's index among its parent's children, or the scene's roots; false where the walk stops.
bool StepOf(const Engine::Transform& at, const Engine::Scene& scene, uint32_t& index) {
    const Engine::GameObject* object = at.gameObject();
    // Tested at each level of the climb, so one inactive ancestor rules out everything beneath it.
    if (!object->activeSelf() || object->IsPendingDestroy()) return false;
    const Engine::Transform* parent = at.parent();
    return parent ? IndexIn(parent->children(), &at, index) : IndexIn(scene.rootObjects(), object, index);
}
}  // namespace

bool TreePlaces::Add(const Engine::Component& component, const Engine::Scene& scene) {
    const Engine::GameObject* object = component.gameObject();
    // An object's scene is the one whose roots it stands under, so others are passed over at once.
    Place place{m_Steps.size(), 0, 0};
    if (!object || object->scene() != &scene || !IndexIn(object->components(), &component, place.component))
        return false;
    for (const Engine::Transform* at = object->transform(); at; at = at->parent()) {
        uint32_t index = 0;
        if (!StepOf(*at, scene, index)) {
            // Drops the steps already written for this component, leaving earlier paths untouched.
            m_Steps.resize(place.from);
            return false;
        }
        m_Steps.push_back(index);
    }
    place.to = m_Steps.size();
    // The climb wrote the steps leaf first; comparison needs them root first.
    std::reverse(m_Steps.begin() + static_cast<std::ptrdiff_t>(place.from), m_Steps.end());
    m_Places.push_back(place);
    return true;
}

std::span<const uint32_t> TreePlaces::PathOf(const Place& place) const {
    return {m_Steps.data() + place.from, place.to - place.from};
}

bool TreePlaces::Before(const Place& a, const Place& b) const {
    const auto pathA = PathOf(a), pathB = PathOf(b);
    // A path that is a prefix of another sorts first, which puts parents before children: [0,2],
    // then [0,2,1], then [1]. Equal paths mean the same object, so the component index decides.
    const auto order = std::lexicographical_compare_three_way(pathA.begin(), pathA.end(), pathB.begin(), pathB.end());
    return order != 0 ? order < 0 : a.component < b.component;
}

std::vector<size_t> TreePlaces::WalkOrder() const {
    std::vector<size_t> order(m_Places.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) { return Before(m_Places[a], m_Places[b]); });
    return order;
}

}  // namespace Corvane::Core::Utilities::Detail
