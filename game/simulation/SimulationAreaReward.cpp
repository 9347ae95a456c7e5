/*
 * Gives the runner the reward of the gate it passes, delivered by a separate track gate kept on a
 * carrier object. A gate counts as open while its own box collider is enabled. An accepted
 * interaction marks the shared area as touched, closes the gates in the area's list and then lets
 * CheckReward pick the handler for rewardType. The handlers switch their carrier on and schedule
 * its gate to deliver a moment later; capacity also changes the shooter's data at once.
 */
#include "game/simulation/SimulationAreaReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Utilities.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/simulation/SimulationArea.h"
#include "game/track/ExtraSlotReward.h"
#include "game/track/GateBuff.h"
#include "game/track/GateDoubleTriple.h"
#include "game/track/GateRingDefault.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationAreaReward);

namespace {
// A slot's frame is the object two levels above its knuckle.
void ShowSlot(Engine::Transform* knuckle) {
    // A null knuckle, or one with fewer than two ancestors, shows nothing.
    Engine::Transform* parent = knuckle ? knuckle->parent() : nullptr;
    Engine::Transform* frame = parent ? parent->parent() : nullptr;
    if (frame) frame->gameObject()->SetActive(true);
}
}  // namespace

void SimulationAreaReward::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_SimArea", m_SimArea);
    r.Field("rewardType", rewardType);
    r.Field("rewardValue", rewardValue);
    r.Field("gatePlane", gatePlane);
    r.Field("rewardFireRate", rewardFireRate);
    r.Field("rewardRange", rewardRange);
    r.Field("rewardDouble", rewardDouble);
    r.Field("rewardTriple", rewardTriple);
    r.Field("rewardBuff", rewardBuff);
    r.Field("rewardCapacity", rewardCapacity);
    r.Field("scaleUpFeedbacks", scaleUpFeedbacks);
}

// The collider is the only record of the open state, so anything else that switches it also
// changes what IsOpen reports.
void SimulationAreaReward::SetOpen(bool value) {
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(value);
}

// A gate without a box collider counts as closed, and SetOpen has no effect on it.
bool SimulationAreaReward::IsOpen() const {
    const auto* box = GetComponent<Engine::BoxCollider>();
    return box && box->enabled();
}

// Two gates entered in the same physics step would both hear the runner; the first one taken wins.
void SimulationAreaReward::OnInteraction(Engine::Collider& other) {
    SimulationArea* area = m_SimArea.Get();
    if (area && area->m_Touched) return;
    // Set before any other effect, so a second gate of the same area that hears the runner stops
    // at the check above. Gates with no area don't share this lock.
    if (area) area->m_Touched = true;
    if (Engine::GameObject* plane = gatePlane.Get()) plane->SetActive(false);
    if (Engine::FeedbackSequence* feedbacks = scaleUpFeedbacks.Get()) feedbacks->PlayFeedbacks();
    if (area)
        for (const Engine::Ref<SimulationAreaReward>& gate : area->m_Rewards)
            if (gate) gate->SetOpen(false);
    Interactable::OnInteraction(other);
    // Covers a gate that has no area or is absent from its area's list, which the loop above
    // doesn't reach.
    SetOpen(false);
    CheckReward();
}

void SimulationAreaReward::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
}

// Capacity is a whole number, so the cast drops a fraction: 2.9 gives 2. Double and Triple ignore
// rewardValue.
void SimulationAreaReward::CheckReward() {
    switch (rewardType) {
        case SimulationRewardType::Capacity: return RewardCapacity(static_cast<int32_t>(rewardValue));
        case SimulationRewardType::FireRate: return RewardFireRate(rewardValue);
        case SimulationRewardType::Range: return RewardRange(rewardValue);
        case SimulationRewardType::Double: return RewardDouble();
        case SimulationRewardType::Triple: return RewardTriple();
        case SimulationRewardType::Buff: return RewardBuff(rewardValue);
    }
}

void SimulationAreaReward::RewardCapacity(int32_t value) {
    RunnerShooterController* controller = FindRunnerShooterController();
    if (!controller) return;
    ShootData& shot = controller->m_ShootData;
    const int32_t max = shot.m_MaxCapacity;
    // Trims the reward to what still fits under the cap: with a maximum of 4 and a reward of 2,
    // value becomes 1, the maximum 5, and one round is added to the current capacity.
    if (max + value > kMaxCapacity) value = kMaxCapacity - max;
    shot.m_MaxCapacity = max + value;
    shot.m_Capacity += value;
    // At the cap the trimmed value is 0, so no slot is shown and the carrier stays as it was.
    if (value < 1) return;
    if (BaseShooter* shooter = controller->GetCurrentShooter()) {
        // The shooter may have fewer knuckles than the new maximum; the smaller number keeps the
        // index inside the list.
        const size_t slots = std::min(static_cast<size_t>(shot.m_MaxCapacity), shooter->m_Knuckles.size());
        for (size_t i = 0; i < slots; ++i) ShowSlot(shooter->m_Knuckles[i].Get());
    }
    SetupAndTakeLater<ExtraSlotReward>(rewardCapacity, value, kCapacityTakeDelay);
}

void SimulationAreaReward::RewardFireRate(float value) { SetupAndTakeLater<GateRingDefault>(rewardFireRate, value, kTakeDelay); }
void SimulationAreaReward::RewardRange(float value) { SetupAndTakeLater<GateRingDefault>(rewardRange, value, kTakeDelay); }
void SimulationAreaReward::RewardBuff(float value) { SetupAndTakeLater<GateBuff>(rewardBuff, value, kTakeDelay); }
void SimulationAreaReward::RewardDouble() { TakeLater<GateDoubleTriple>(rewardDouble, kTakeDelay); }
void SimulationAreaReward::RewardTriple() { TakeLater<GateDoubleTriple>(rewardTriple, kTakeDelay); }

// The gate gets its value at once and only the taking waits for the delay. A missing carrier means
// no delivery.
template <class Gate, class Value>
void SimulationAreaReward::SetupAndTakeLater(const Engine::Ref<Engine::GameObject>& carrier, Value value, float delay) {
    if (!carrier) return;
    carrier->SetActive(true);
    if (Gate* gate = carrier->GetComponent<Gate>()) gate->SimulationRewardGateSetup(value);
    TakeLater<Gate>(carrier, delay);
}

template <class Gate>
void SimulationAreaReward::TakeLater(const Engine::Ref<Engine::GameObject>& carrier, float delay) {
    if (!carrier) return;
    carrier->SetActive(true);
    // The delayed call holds a reference and tests it when it runs, so a carrier without this gate
    // type delivers nothing.
    const Engine::Ref<Gate> gate(carrier->GetComponent<Gate>());
    Core::Utilities::Utilities::DelayedCall(delay, [gate] {
        if (gate) gate->SimulationTakeReward();
    });
}

}  // namespace Corvane::Game
