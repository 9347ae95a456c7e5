/*
 * Fires a weapon's volleys from pooled bullets and sets the pace of its animation. Update feeds
 * the controller's fire rate to the animator; the clip's event comes back through AnimTrigger and
 * the controller to Shoot, so the animation times the shots and no timer is kept here. Setup must
 * have found the controller before the pace can be set.
 */
#include "game/shooting/BaseShooter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/game_flow/Pooler.h"
#include "game/game_flow/GameManager.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/Magazine.h"
#include "game/shooting/Projectile.h"
#include "game/shooting/RunnerShooterController.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(BaseShooter);

void BaseShooter::Spread::Reflect(Engine::Reflector& r) {
    r.Field("m_Spread", m_Spread);
    r.Field("m_Points", m_Points);
}

void BaseShooter::Reflect(Engine::Reflector& r) {
    r.Field("m_Magazine", m_Magazine);
    r.Field("m_UseBulletDamage", m_UseBulletDamage);
    r.Field("m_BulletSpeed", m_BulletSpeed);
    r.Field("m_BulletPoolIndex", m_BulletPoolIndex);
    r.Field("m_Pooler", m_Pooler);
    r.Field("m_WeaponAnimator", m_WeaponAnimator);
    r.Field("m_Icon", m_Icon);
    r.Field("m_Spreads", m_Spreads);
    r.Field("m_ExtraSlots", m_ExtraSlots);
    r.Field("m_BackBuff", m_BackBuff);
    r.Field("m_DoubleSpread", m_DoubleSpread);
    r.Field("m_TripleSpread", m_TripleSpread);
    r.Field("m_Namlu", m_Namlu);
    r.Field("m_Collider", m_Collider);
    r.Field("m_SpreadPosition", m_SpreadPosition);
    r.Field("m_Knuckles", m_Knuckles);
    r.Field("m_TripleFeedbacks", m_TripleFeedbacks);
    r.Field("m_DoubleFeedbacks", m_DoubleFeedbacks);
    r.Field("m_BackMat1", m_BackMat1);
    r.Field("m_BackMat2", m_BackMat2);
}

void BaseShooter::Setup() { runnerShooterController = gameObject()->GetComponentInParent<RunnerShooterController>(); }

void BaseShooter::SyncAnimationSpeed() {
    RunnerShooterController* controller = runnerShooterController.Get();
    if (!controller || !m_WeaponAnimator) return;
    const auto* manager = Managers::GameManager::Instance();
    // Outside play or while the controller blocks firing, the rate sent is 0.
    const bool firing = manager && manager->m_State == Managers::GameManager::State::Playing && controller->m_AllowShoot;
    m_WeaponAnimator->SetFloat("FireRate", firing ? controller->m_ShootData.m_FireRate : 0.0f);
}

void BaseShooter::Shoot(const ShootData& shootData) {
    for (int32_t i = 0; i < shootData.m_Spread; ++i) {
        // The pattern is picked by its place in m_Spreads, not by its own m_Spread field: a volley
        // of 3 uses m_Spreads[2] and its points 0, 1 and 2. A volley of 0 never enters the loop.
        const size_t pattern = static_cast<size_t>(shootData.m_Spread - 1);
        Engine::Transform* point = nullptr;
        if (pattern < m_Spreads.size() && static_cast<size_t>(i) < m_Spreads[pattern].m_Points.size())
            point = m_Spreads[pattern].m_Points[static_cast<size_t>(i)].Get();
        if (!point) {
            Engine::Log::Error("Spread Point Not Found");
            // A missing point costs just this one bullet; the rest of the volley still leaves.
            continue;
        }
        Engine::GameObject* copy = m_Pooler ? m_Pooler->GetPooledObject(m_BulletPoolIndex) : nullptr;
        Bullet* bullet = copy ? copy->GetComponent<Bullet>() : nullptr;
        // With no pooler, no pooled object or no Bullet on it, the rest of the volley is dropped.
        if (!bullet) return;
        copy->transform()->SetPosition(point->position());
        copy->transform()->SetRotation(point->rotation());
        if (Engine::Rigidbody* body = copy->GetComponent<Engine::Rigidbody>())
            body->AddForce(copy->transform()->forward() * m_BulletSpeed);
        // The magazine moves on by one round per bullet, and just when m_UseBulletDamage is set.
        // Without a round the bullet takes the volley's damage. The value is written at every shot
        // because a pooled bullet still holds that of its last one.
        const Projectile* projectile = m_UseBulletDamage && m_Magazine ? m_Magazine->GetNextProjectile() : nullptr;
        bullet->m_Value = projectile ? projectile->m_Damage : shootData.m_Damage;
    }
}

}  // namespace Corvane::Game
