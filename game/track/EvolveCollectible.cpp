/*
 * Turns each bullet hit into progress on the weapon's year, then plays the hit's effects. Damage
 * runs the whole chain: reward first, then the base handling, the bullet's removal, the particles
 * and at last the ball. The reward and each effect are optional on their own, so a missing
 * reference drops one step and leaves the rest running.
 */
#include "game/track/EvolveCollectible.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "game/game_flow/Pooler.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/MoneyParticleManager.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(EvolveCollectible);

void EvolveCollectible::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_PipeAnim", m_PipeAnim);
    r.Field("m_SpherePooler", m_SpherePooler);
    r.Field("m_SpherSpawnPos", m_SpherSpawnPos);
    r.Field("m_ParticleSpawnPos", m_ParticleSpawnPos);
    r.Field("m_ParticlesSparks", m_ParticlesSparks);
    r.Field("m_RewardPerHit", m_RewardPerHit);
}

// The year only; the controller's per-frame check evolves the weapon once it crosses a trigger.
void EvolveCollectible::GiveReward() {
    if (RunnerShooterController* controller = FindRunnerShooterController())
        controller->m_ShootData.m_Year += m_RewardPerHit;
}

// `bullet` must not be null, since it is used without a test, unlike the references below it.
void EvolveCollectible::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    GiveReward();
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
    if (MoneyParticleManager* bursts = MoneyParticleManager::Instance())
        bursts->PlayParticleImage(m_ParticleSpawnPos.Get());
    if (m_PipeAnim) m_PipeAnim->SetTrigger("ball");
    if (m_ParticlesSparks) m_ParticlesSparks->Play();
    DropBall();
}

void EvolveCollectible::DropBall() {
    Managers::Pooler* pooler = m_SpherePooler.Get();
    Engine::GameObject* ball = pooler ? pooler->GetPooledObject(0) : nullptr;
    if (!ball) return;
    // A pooled ball may still hang where its last use left it, so it is put under the spawn point
    // and moved to that point's origin before its feedbacks play.
    ball->transform()->SetParent(m_SpherSpawnPos.Get(), false);
    ball->transform()->SetLocalPosition({0, 0, 0});
    if (auto* feedbacks = ball->GetComponent<Engine::FeedbackSequence>()) feedbacks->PlayFeedbacks();
}

void EvolveCollectible::OnInteraction(Engine::Collider& other) {
    Interactable::OnInteraction(other);
    // With the box off, contacts and bullets no longer reach the pipe through it once it has been
    // passed.
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace Corvane::Game
