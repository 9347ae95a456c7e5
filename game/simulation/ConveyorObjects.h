#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include <cstdint>

namespace Engine {
class Rigidbody;
}

namespace Corvane::Game {

class SimulationCollectible;

// A loose fragment of a broken layer: thrown up, then set on the conveyor beside the track, which
// pushes it into the pipe. It carries a twelfth of its layer's reward.
class ConveyorObjects : public Engine::Component {
    VR_COMPONENT(ConveyorObjects)
public:
    static constexpr int32_t kFragmentsPerLayer = 12;
    static constexpr int32_t kConveyorLayer = 11;
    static constexpr int32_t kConveyorConstraints = 118;  // no rotation, no movement in x or y
    static constexpr float kConveyorX = -6.5f;
    static constexpr float kConveyorY = 0.35f;
    static constexpr float kConveyorAhead = 7;
    static constexpr float kLandSeconds = 0.5f;
    static constexpr float kConveyorPush = 30;
    static constexpr float kShrinkSeconds = 0.2f;

    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    void GoConveyor(float delay);
    void ConveyorTrigger();
    Engine::Routine IE_GoConveyor(float delay);
    Engine::Routine IE_ConveyorTrigger();

    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<SimulationCollectible> m_SimCollectible;
    int32_t m_WhichLayer = 0;
    float m_Reward = 0;
};

}  // namespace Corvane::Game
