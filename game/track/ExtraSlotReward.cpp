/*
 * Shows a won slot reward and carries it onto the weapon. The setup call stores the value and the
 * controller, the take call checks that there is a mount to fly to and starts the flight, and the
 * flight is handed OpenSlots as its callback. Setup must come before take, as take reads the
 * controller stored there. OpenSlots then shows the slot frames and shifts weapon parts by an
 * amount that grows with `m_Value`.
 */
#include "game/track/ExtraSlotReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/Runner.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/GateFlight.h"
#include "game/shooting/ShooterLookup.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ExtraSlotReward);

namespace {
constexpr float kBarrelPerSlot = 1.3f;
constexpr float kColliderPerSlot = 0.5f;

// A slot's frame is the mesh two levels above its knuckle.
void ShowSlotFrames(BaseShooter* shooter, int32_t slots) {
    if (!shooter) return;
    // The slot count may exceed the knuckles a weapon has: 8 slots on a weapon with 6 knuckles
    // show 6 frames.
    const int32_t count = std::min(slots, static_cast<int32_t>(shooter->m_Knuckles.size()));
    for (int32_t i = 0; i < count; ++i) {
        Engine::Transform* knuckle = shooter->m_Knuckles[static_cast<size_t>(i)].Get();
        Engine::Transform* parent = knuckle ? knuckle->parent() : nullptr;
        // Each step up is tested, so a knuckle with fewer than two levels above it is passed over.
        Engine::Transform* frame = parent ? parent->parent() : nullptr;
        if (auto* renderer = frame ? frame->GetComponent<Engine::MeshRenderer>() : nullptr) renderer->SetEnabled(true);
    }
}

// Onto the weapon's centre line, `dz` further along it.
void MoveAlongZ(Engine::Transform* t, float dz) {
    if (!t) return;
    const Engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({0, p.y, p.z + dz});
}
}  // namespace

void ExtraSlotReward::Reflect(Engine::Reflector& r) {
    r.Field("m_Value", m_Value);
    r.Field("m_GateBuff", m_GateBuff);
    r.Field("m_RunnerShooterController", m_RunnerShooterController);
    r.Field("m_Slots", m_Slots);
}

void ExtraSlotReward::UpdateGateElements() {
    // A value above the number of slot objects shows them all; zero or less shows none. Slots
    // beyond the count are left as they are, not hidden.
    const int32_t count = std::min(m_Value, static_cast<int32_t>(m_Slots.size()));
    for (int32_t i = 0; i < count; ++i)
        if (Engine::GameObject* slot = m_Slots[static_cast<size_t>(i)].Get()) slot->SetActive(true);
}

void ExtraSlotReward::SimulationRewardGateSetup(int32_t value) {
    m_RunnerShooterController = FindRunnerShooterController();
    m_Value = value;
    UpdateGateElements();
}

void ExtraSlotReward::SimulationTakeReward() {
    RunnerShooterController* controller = m_RunnerShooterController.Get();
    BaseShooter* shooter = controller ? controller->GetCurrentShooter() : nullptr;
    // If there is nothing to fly or nowhere to land, no flight starts and OpenSlots is not run
    // from here.
    if (!shooter || shooter->m_ExtraSlots.empty() || !shooter->m_ExtraSlots.front() || !m_GateBuff) return;
    StartRoutine(IE_GoWeaponFirst());
}

Engine::Routine ExtraSlotReward::IE_GoWeaponFirst() {
    // Relies on the checks in SimulationTakeReward. It is a plain function that hands on the
    // flight's routine, so these lines run at once, while those checks still hold.
    BaseShooter* shooter = m_RunnerShooterController->GetCurrentShooter();
    Engine::Transform* mount = shooter->m_ExtraSlots.front()->transform();
    return GateFlight::FlyOnto(m_GateBuff.Get(), mount, GateFlight::kPlate, [this] { OpenSlots(); }, gameObject());
}

void ExtraSlotReward::OpenSlots() {
    RunnerShooterController* controller = m_RunnerShooterController.Get();
    if (!controller) return;
    // The frames follow the total capacity, not `m_Value`, so frames already showing are simply
    // enabled again.
    const int32_t slots = controller->m_ShootData.m_MaxCapacity;
    BaseShooter* current = controller->GetCurrentShooter();
    ShowSlotFrames(current, slots);
    for (const EvolveData& weapon : controller->m_EvolveDataList) ShowSlotFrames(weapon.m_Shooter.Get(), slots);
    // Every weapon of the line gets its barrel moved, so one that is evolved to later already has
    // it in place. With `m_Value` 2 the barrel's local z drops by 2.6, and its x and y become 0.
    for (const EvolveData& weapon : controller->m_EvolveDataList)
        if (BaseShooter* shooter = weapon.m_Shooter.Get()) {
            Engine::Transform* barrel = shooter->m_Namlu.Get();
            if (barrel) barrel->SetLocalPosition({0, 0, barrel->localPosition().z - kBarrelPerSlot * m_Value});
        }
    // Collider and spread point move on the weapon in hand alone: by 1.0 along z for an `m_Value`
    // of 2.
    if (!current) return;
    MoveAlongZ(current->m_Collider.Get(), kColliderPerSlot * m_Value);
    MoveAlongZ(current->m_SpreadPosition.Get(), kColliderPerSlot * m_Value);
}

}  // namespace Corvane::Game
