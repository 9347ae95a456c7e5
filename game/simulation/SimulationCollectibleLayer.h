#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace Corvane::Game {

// One whole layer of a layered block: its hit points left and the short swell it gives when a hit
// ripples through the block.
class SimulationCollectibleLayer : public Engine::Component {
    VR_COMPONENT(SimulationCollectibleLayer)
public:
    static constexpr float kPulseSeconds = 0.1f;
    static constexpr float kPulseGrowth = 1.2f;

    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    void PlayLayerFeedback();
    Engine::Routine IE_ScaleUpDown();

    float health = 0;
    Engine::Vec3 startScale{1};
    Engine::Vec3 endScale{kPulseGrowth};

private:
    Engine::Routine ScaleBetween(Engine::Vec3 from, Engine::Vec3 to);
};

}  // namespace Corvane::Game
