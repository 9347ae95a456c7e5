#include "game/simulation/SimulationArea.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationArea);

void SimulationArea::Reflect(Engine::Reflector& r) {
    r.Field("m_CurrentReward", m_CurrentReward);
    r.Field("m_HasSimulationStart", m_HasSimulationStart);
}

}  // namespace Corvane::Game
