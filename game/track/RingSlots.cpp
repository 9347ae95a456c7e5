/*
 * Decides whether a passed ring gate is taken, settles it in the shot record, and then shows the
 * ring on the weapon. Book changes the record and picks the slot at once; Fly carries that booking
 * through the flight and hands it to Mount on landing. The new numbers therefore count before the
 * ring is seen to arrive.
 */
#include "game/track/RingSlots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/game_flow/LevelManager.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/GateCollect.h"
#include "game/track/GateFlight.h"
#include "game/track/WeaponBuffBackTapToPlay.h"
#include "game/track/WeaponRing.h"
#include <algorithm>
#include <functional>

namespace Corvane::Game {

std::optional<RingSlots::Booked> RingSlots::Book(RunnerShooterController& controller, const Offer& offer) {
    ShootData& shot = controller.m_ShootData;
    if (shot.m_Capacity >= 1) {
        GateCollect::Apply(shot, offer.type, offer.lowers, offer.amount);
        shot.m_Capacity -= 1;
        auto* level = Managers::LevelManager::Instance();
        // The counter is raised before it is read: an index of 2 becomes 3 and books slot 2.
        // Without a level manager the ring list stands in, and 2 current rings give slot 2 as
        // well.
        const int32_t filled =
            level ? ++level->m_KnuckleIndex : static_cast<int32_t>(controller.m_CurrentRings.size()) + 1;
        const size_t slot = static_cast<size_t>(filled - 1);
        if (Engine::Transform* knuckle = Knuckle(&controller, slot))
            if (auto* ring = knuckle->gameObject()->GetComponent<WeaponRing>()) controller.m_CurrentRings.emplace_back(ring);
        return Booked{slot, false};
    }
    WeaponRing* weakest = (offer.type == GateType::FireRate ? controller.worstFireRate : controller.worstRange).Get();
    // A tie is refused. Nothing has been changed on this path yet, so a refused gate leaves the
    // record as it was.
    if (!weakest || offer.value <= weakest->m_Value) return std::nullopt;
    // The old ring's share comes off before the new one goes on: value 3, bonus 1 and multiplier 2
    // take back 8.
    GateCollect::Remove(shot, offer.type, (weakest->m_Value + offer.weakestBonus) * offer.collectMultiplier);
    GateCollect::Apply(shot, offer.type, offer.lowers, offer.amount);
    const auto& rings = controller.m_CurrentRings;
    // The position in the list doubles as the slot number, so the list must keep the order in
    // which the knuckles were filled.
    const auto found = std::find_if(rings.begin(), rings.end(), [&](const auto& r) { return r.Get() == weakest; });
    weakest->BreakRing();
    return Booked{static_cast<size_t>(found - rings.begin()), true};
}

Engine::Transform* RingSlots::Knuckle(RunnerShooterController* controller, size_t slot) {
    BaseShooter* shooter = controller ? controller->GetCurrentShooter() : nullptr;
    if (!shooter || slot >= shooter->m_Knuckles.size()) return nullptr;
    return shooter->m_Knuckles[slot].Get();
}

void RingSlots::Mount(RunnerShooterController* controller, size_t slot, float value, int32_t type) {
    if (Engine::Transform* knuckle = Knuckle(controller, slot)) {
        // BreakRing switches this renderer off, so a refilled slot needs it on again.
        if (auto* renderer = knuckle->gameObject()->GetComponent<Engine::MeshRenderer>()) renderer->SetEnabled(true);
        if (auto* ring = knuckle->gameObject()->GetComponent<WeaponRing>()) {
            // Value and type must be set before FirstOpen, which writes the labels and looks for
            // the weakest ring from them.
            ring->m_Value = value;
            ring->m_Type = type;
            ring->FirstOpen();
        }
    }
    if (controller && controller->m_TapToPlayBuff) controller->m_TapToPlayBuff->PlayKlikFeedback();
}

Engine::Routine RingSlots::Fly(Engine::Ref<RunnerShooterController> controller, Engine::Transform* ring,
                               Engine::GameObject* gate, float value, int32_t type, Booked booked) {
    // One landing step serves both the flight and the direct way below. It looks the controller up
    // again on arrival, because frames pass in between.
    std::function<void()> land = [controller, value, type, booked] {
        RunnerShooterController* shooter = controller.Get();
        Mount(shooter, booked.slot, value, type);
        if (!booked.replacing || !shooter) return;
        // The replaced slot keeps its WeaponRing, so the record may still point at it with its
        // new, higher value. With rings 2 and 5, turning the 2 into 7 leaves the record on 7 until
        // the 5 checks itself and takes over.
        for (const Engine::Ref<WeaponRing>& r : shooter->m_CurrentRings)
            if (r) r->CheckWorst();
    };
    Engine::Transform* knuckle = Knuckle(controller.Get(), booked.slot);
    if (ring && knuckle) {
        co_await GateFlight::FlyOnto(ring, knuckle, GateFlight::kRing, land, gate);
        co_return;
    }
    // With no ring or no knuckle there is nothing to fly, so the landing happens at once and the
    // gate is switched off here.
    land();
    if (gate) gate->SetActive(false);
}

}  // namespace Corvane::Game
