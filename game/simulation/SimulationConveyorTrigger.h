#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Corvane::Game {

class SimulationArea;

// The mouth of the pipe at the end of the conveyor: every fragment that falls in is credited to the
// area and shrinks away.
class SimulationConveyorTrigger : public Engine::Component {
    VR_COMPONENT(SimulationConveyorTrigger)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<SimulationArea> m_SimulationArea;
    Engine::Ref<Engine::Animator> m_SimulationPipeAnim;
};

}  // namespace Corvane::Game
