#pragma once
#include "engine/core/Component.h"

namespace Corvane::Game {

// Keeps its object at one world orientation whatever its parents do: the identity turned by one
// degree about z.
class ForwardLooker : public Engine::Component {
    VR_COMPONENT(ForwardLooker)
public:
    void Update() override;
};

}  // namespace Corvane::Game
