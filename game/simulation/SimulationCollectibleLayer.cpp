/*
 * Plays one layer's pulse by scaling it up and back between two sizes fixed at start. The owning
 * block keeps the health; this code only animates.
 */
#include "game/simulation/SimulationCollectibleLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationCollectibleLayer);

void SimulationCollectibleLayer::Reflect(Engine::Reflector& r) {
    r.Field("health", health);
    r.Field("startScale", startScale);
    r.Field("endScale", endScale);
}

// Takes the placed size as the rest size, replacing whatever the two scale fields held.
void SimulationCollectibleLayer::Start() {
    startScale = transform()->localScale();
    endScale = startScale * kPulseGrowth;
}

void SimulationCollectibleLayer::PlayLayerFeedback() {
    // A layer that has been hidden gets no pulse.
    if (gameObject()->activeInHierarchy()) StartRoutine(IE_ScaleUpDown());
}

Engine::Routine SimulationCollectibleLayer::IE_ScaleUpDown() {
    co_await ScaleBetween(startScale, endScale);
    co_await ScaleBetween(endScale, startScale);
}

Engine::Routine SimulationCollectibleLayer::ScaleBetween(Engine::Vec3 from, Engine::Vec3 to) {
    float elapsed = 0;
    while (elapsed < kPulseSeconds) {
        // Time is added before the scale is set, so the last step reaches the target: frames of
        // 0.04 s give 0.4, 0.8 and then 1 after clamping.
        elapsed += Engine::Time::deltaTime();
        transform()->SetLocalScale(from + (to - from) * std::clamp(elapsed / kPulseSeconds, 0.0f, 1.0f));
        co_await Engine::Wait::NextFrame();
    }
}

}  // namespace Corvane::Game
