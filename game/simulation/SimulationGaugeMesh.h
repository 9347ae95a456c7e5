#pragma once
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Corvane::Game {

// Gives the gauge's skinned renderer on this object its mesh: a unit box squeezed onto its left
// face, whose first blend shape ("Fill") stretches it out to the right face, so the weight 0..100
// is how full the gauge is. Scale the object to size the gauge.
class SimulationGaugeMesh : public Engine::Component {
    VR_COMPONENT(SimulationGaugeMesh)
public:
    void Awake() override;
};

}  // namespace Corvane::Game
