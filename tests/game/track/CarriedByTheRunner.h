#pragma once
#include "engine/core/Transform.h"
#include "game/core/FindObjectOfType.h"
#include "game/runner/Runner.h"
#include "game/track/Interactable.h"

namespace TrackTest {

// What rides with the runner (the buff plate on its weapon) rather than standing on the road.
inline bool CarriedByTheRunner(const Corvane::Game::Interactable& object) {
    const auto* runner = Corvane::Core::Utilities::FindObjectOfType<Corvane::Game::Runner>();
    for (const Engine::Transform* t = object.transform(); t && runner; t = t->parent())
        if (t == runner->transform()) return true;
    return false;
}

}  // namespace TrackTest
