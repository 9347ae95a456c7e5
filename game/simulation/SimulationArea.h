#pragma once
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Corvane::Game {

// The tally of the simulation area: the reward units its pipe has taken in so far, and whether the
// first fragment has arrived. The gauge and the reward gates read it.
class SimulationArea : public Engine::Component {
    VR_COMPONENT(SimulationArea)
public:
    void Reflect(Engine::Reflector& r) override;

    float m_CurrentReward = 0;
    bool m_HasSimulationStart = false;
};

}  // namespace Corvane::Game
