/*
 * Runs a plated lock in front of one of three gates. Customize decides which plates stand, and
 * tempList queues them in the order they will fall. Bullets and the runner's first touch share the
 * same two steps: TakeHit lowers the module's health and FallPlate throws off the front plate. The
 * hit that empties the health also calls Open, which unlocks the gate and breaks the lock.
 */
#include "game/track/ObstacleGateLock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Runner.h"
#include "game/track/ILockedGate.h"
#include "game/track/InteractableHealthIndicator.h"
#include "game/track/LevelRunner.h"
#include "game/track/ModuleDamageable.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ObstacleGateLock);

namespace {
constexpr float kPlateLifetime = 5;
constexpr int kLeastUpKick = 5, kMostUpKick = 9;
constexpr float kMostSideKick = 7.5f;
}  // namespace

void ObstacleGateLock::Reflect(Engine::Reflector& r) {
    Obstacle::Reflect(r);
    r.Field("m_Plates", m_Plates);
    r.Field("m_HealthIndicator", m_HealthIndicator);
    r.Field("firstInteraction", firstInteraction);
    r.Field("lockInteractionFeedbacks", lockInteractionFeedbacks);
    r.Field("whichGate", whichGate);
    r.Field("gateRingDefault", gateRingDefault);
    r.Field("gateBuff", gateBuff);
    r.Field("gateDT", gateDT);
}

void ObstacleGateLock::Start() { Customize(); }

void ObstacleGateLock::Customize() {
    const ModuleDamageable* module = m_ModuleDamageable.Get();
    // Plates are counted from m_MaxHitCount while TakeHit lowers m_Health, so the two must start
    // equal for plates and hits to run out together.
    const float hits = module ? module->m_MaxHitCount : 0;
    tempList.clear();
    for (size_t i = 0; i < m_Plates.size(); ++i) {
        Engine::Transform* plate = m_Plates[i].Get();
        if (!plate) continue;
        // With 3 hits and five plates, indices 0 to 2 stand and 3 and 4 are hidden. A null slot
        // still uses up its number.
        const bool standing = hits >= static_cast<float>(i + 1);
        plate->gameObject()->SetActive(standing);
        if (standing) tempList.push_back(m_Plates[i]);
    }
}

bool ObstacleGateLock::TakeHit() {
    if (InteractableHealthIndicator* indicator = m_HealthIndicator.Get()) indicator->hitted = true;
    ModuleDamageable* module = m_ModuleDamageable.Get();
    if (!module) return false;
    module->m_Health -= 1;
    return module->m_Health <= 0;
}

void ObstacleGateLock::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    // Remembered before the base handling, so Open depends on this hit's own count whatever the
    // base does to the health.
    const bool last = TakeHit();
    Obstacle::Damage(bullet, hitPoint);
    FallPlate();
    if (last) Open();
}

// The first touch is the lock's own: it stays touchable, so the base's once-only handling waits.
void ObstacleGateLock::OnInteraction(Engine::Collider& other) {
    if (firstInteraction) {
        Obstacle::OnInteraction(other);
        if (lockInteractionFeedbacks) lockInteractionFeedbacks->PlayFeedbacks();
        return;
    }
    // Only the knock-back applies here; going through HitRunner would also bring the year penalty
    // and the level's end.
    if (Runner* runner = LevelRunner()) runner->JumpBack();
    firstInteraction = true;
    if (TakeHit()) {
        Open();
        if (InteractableHealthIndicator* indicator = m_HealthIndicator.Get()) indicator->gameObject()->SetActive(false);
    }
    FallPlate();
}

void ObstacleGateLock::Open() {
    // The cast gives null for an unset gate or one without the interface, and the lock then breaks
    // without unlocking anything.
    if (auto* gate = dynamic_cast<ILockedGate*>(LockedGate())) gate->UnlockGate();
    Break();
}

Interactable* ObstacleGateLock::LockedGate() const {
    // whichGate is a plain integer, so a value outside 0 to 2 matches no case and yields no gate.
    switch (static_cast<WhichGate>(whichGate)) {
        case WhichGate::GateRingDefault: return gateRingDefault.Get();
        case WhichGate::GateBuff: return gateBuff.Get();
        case WhichGate::GateDoubleTriple: return gateDT.Get();
    }
    return nullptr;
}

void ObstacleGateLock::FallPlate() {
    // With three plates queued, the first three calls drop one each and the fourth reaches this
    // branch.
    if (tempList.empty()) {
        ToggleColliders(false);
        return;
    }
    Engine::Transform* plate = tempList.front().Get();
    // Removed before the null test, so a plate that is already gone cannot hold up those behind
    // it.
    tempList.erase(tempList.begin());
    if (!plate) return;
    plate->gameObject()->AddComponent<Engine::BoxCollider>();
    auto* body = plate->gameObject()->AddComponent<Engine::Rigidbody>();
    // One vector serves as both push and spin, so a harder kick also turns the plate faster: up 6
    // and side -2 give (-2, 6, 0).
    const Engine::Vec3 kick = Engine::Vec3(0, 1, 0) * static_cast<float>(Engine::Random::Range(kLeastUpKick, kMostUpKick + 1)) +
                              Engine::Vec3(1, 0, 0) * Engine::Random::Range(-kMostSideKick, kMostSideKick);
    body->AddForce(kick, Engine::ForceMode::Impulse);
    body->AddTorque(kick, Engine::ForceMode::Impulse);
    // The delay leaves the plate time to fly off before it is removed.
    Engine::Destroy(plate->gameObject(), kPlateLifetime);
}

}  // namespace Corvane::Game
