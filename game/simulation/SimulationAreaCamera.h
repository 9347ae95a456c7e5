#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace Engine {
class VirtualCamera;
}

namespace Corvane::Game {

// The simulation area's stretch of road: while the runner is on it, the area's own camera follows
// the runner from higher up and nearer the conveyor, so the player sees the block, the fragments on
// the belt and the gauge over the reward gates in one picture. It hands back when the runner leaves.
class SimulationAreaCamera : public Engine::Component {
    VR_COMPONENT(SimulationAreaCamera)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Kept on an inactive object, out of the level's list of cameras, and shown by activating it.
    Engine::Ref<Engine::VirtualCamera> m_Camera;
};

}  // namespace Corvane::Game
