/*
 * Moves a fragment onto the conveyor and later shrinks it away. GoConveyor and ConveyorTrigger
 * each start a routine that works across frames: the first eases the fragment to the belt and then
 * applies the push, the second scales it to nothing and destroys it. The reward share is worked
 * out once, in Start.
 */
#include "game/simulation/ConveyorObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "game/simulation/SimulationCollectible.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ConveyorObjects);

void ConveyorObjects::Reflect(Engine::Reflector& r) {
    r.Field("rb", rb);
    r.Field("m_SimCollectible", m_SimCollectible);
    r.Field("m_WhichLayer", m_WhichLayer);
    r.Field("m_Reward", m_Reward);
}

void ConveyorObjects::Start() {
    rb = GetComponent<Engine::Rigidbody>();
    const SimulationCollectible* owner = m_SimCollectible.Get();
    // An index outside the owner's list leaves m_Reward as it was; a layer worth 24 gives each
    // fragment 2.
    if (owner && m_WhichLayer >= 0 && m_WhichLayer < static_cast<int32_t>(owner->m_LayerRewards.size()))
        m_Reward = owner->m_LayerRewards[m_WhichLayer] / kFragmentsPerLayer;
}

void ConveyorObjects::GoConveyor(float delay) { StartRoutine(IE_GoConveyor(delay)); }

void ConveyorObjects::ConveyorTrigger() {
    // A routine needs an active object to run on, so an inactive fragment is left alone.
    if (gameObject()->activeInHierarchy()) StartRoutine(IE_ConveyorTrigger());
}

Engine::Routine ConveyorObjects::IE_GoConveyor(float delay) {
    co_await Engine::Wait::Seconds(delay);
    gameObject()->SetLayer(kConveyorLayer);
    // The throw's speed would carry on along the frozen axes: the constraints only stop new pushes.
    if (Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>()) {
        body->SetConstraints(kConveyorConstraints);
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    // Read after the delay, as the fragment may have moved meanwhile. From z 20 it lands at z 27,
    // with x and y fixed by the belt.
    const Engine::Vec3 start = transform()->position();
    const Engine::Vec3 end{kConveyorX, kConveyorY, start.z + kConveyorAhead};
    float elapsed = 0;
    while (elapsed < kLandSeconds) {
        transform()->SetPosition(start + (end - start) * std::clamp(elapsed / kLandSeconds, 0.0f, 1.0f));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::Wait::NextFrame();
    }
    // The eased steps stop a frame short of the belt; frozen in x and y it would ride off its line.
    transform()->SetPosition(end);
    // Applied last, so that this force does not act while the position is still being eased.
    if (auto* push = GetComponent<Engine::ConstantForce>()) push->SetForce({0, 0, kConveyorPush});
}

Engine::Routine ConveyorObjects::IE_ConveyorTrigger() {
    const Engine::Vec3 from = transform()->localScale();
    float elapsed = 0;
    while (elapsed < kShrinkSeconds) {
        // Time advances before the scale is set, so the last pass reaches exactly zero before the
        // object is destroyed.
        elapsed += Engine::Time::deltaTime();
        transform()->SetLocalScale(from * (1 - std::clamp(elapsed / kShrinkSeconds, 0.0f, 1.0f)));
        co_await Engine::Wait::NextFrame();
    }
    Engine::Destroy(gameObject());
}

}  // namespace Corvane::Game
