#pragma once
#include "engine/core/Ref.h"
#include "game/simulation/SimulationRewardType.h"
#include "game/track/Interactable.h"
#include <cstdint>

namespace Engine {
class FeedbackSequence;
}

namespace Corvane::Game {

class SimulationArea;

// One of the simulation area's three reward gates. It stays closed until the gauge reaches its
// band; the runner passing an open one takes its reward through the track gate that carries it,
// and closes all three, so only one reward is ever taken.
class SimulationAreaReward : public Interactable {
    VR_COMPONENT(SimulationAreaReward)
public:
    static constexpr float kCapacityTakeDelay = 0.3f;
    static constexpr float kTakeDelay = 0.8f;
    static constexpr int32_t kMaxCapacity = 5;

    void Reflect(Engine::Reflector& r) override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    // The gate's own trigger volume: the runner can pass it only while it is on.
    void SetOpen(bool value);
    bool IsOpen() const;
    void CheckReward();
    void RewardCapacity(int32_t value);
    void RewardFireRate(float value);
    void RewardRange(float value);
    void RewardDouble();
    void RewardTriple();
    void RewardBuff(float value);

    Engine::Ref<SimulationArea> m_SimArea;
    SimulationRewardType rewardType = SimulationRewardType::Capacity;
    float rewardValue = 0;
    Engine::Ref<Engine::GameObject> gatePlane;
    Engine::Ref<Engine::GameObject> rewardFireRate;
    Engine::Ref<Engine::GameObject> rewardRange;
    Engine::Ref<Engine::GameObject> rewardDouble;
    Engine::Ref<Engine::GameObject> rewardTriple;
    Engine::Ref<Engine::GameObject> rewardBuff;
    Engine::Ref<Engine::GameObject> rewardCapacity;
    Engine::Ref<Engine::FeedbackSequence> scaleUpFeedbacks;

private:
    // Shows the carrier and lets its gate deliver the reward `delay` seconds later.
    template <class Gate>
    void TakeLater(const Engine::Ref<Engine::GameObject>& carrier, float delay);
    template <class Gate, class Value>
    void SetupAndTakeLater(const Engine::Ref<Engine::GameObject>& carrier, Value value, float delay);
};

}  // namespace Corvane::Game
