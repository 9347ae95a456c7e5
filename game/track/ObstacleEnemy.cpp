/*
 * Runs an enemy's pose, hit count and health bar. Start sets the pose and the bar's opening value,
 * and the first update during play copies m_Health into the damage module. Each bullet then takes
 * one off the module, goes through the base handling and redraws the bar. Breaking switches
 * m_Type, which Update carries over to the animator.
 */
#include "game/track/ObstacleEnemy.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/game_flow/GameManager.h"
#include "game/track/InteractableHealthIndicator.h"
#include "game/track/ModuleDamageable.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ObstacleEnemy);

namespace {
constexpr const char* kStateParameter = "State";
constexpr float kAimingTurn = 60;
}  // namespace

void ObstacleEnemy::Reflect(Engine::Reflector& r) {
    Obstacle::Reflect(r);
    r.Field("m_Health", m_Health);
    r.Field("m_Type", m_Type);
    r.Field("m_BarRemap", m_BarRemap);
    r.Field("m_Animator", m_Animator);
    r.Field("m_Renderer", m_Renderer);
    r.Field("m_HealthIndicator", m_HealthIndicator);
    r.Field("m_DecreaseValue", m_DecreaseValue);
}

void ObstacleEnemy::Start() {
    if (Engine::Animator* animator = m_Animator.Get()) {
        animator->SetInteger(kStateParameter, static_cast<int>(m_Type));
        // Rotate adds to the present rotation, so running this more than once would keep turning
        // the figure.
        if (m_Type == Type::Aiming) animator->transform()->Rotate({0, kAimingTurn, 0});
    }
    ShowBar(m_BarRemap.y);
}

// The module counts hits against `m_Health` only from play start, when the enemy's health is final.
void ObstacleEnemy::Update() {
    const Managers::GameManager* game = Managers::GameManager::Instance();
    // runnerStarted makes the copy happen once; repeating it each frame would refill the module
    // and undo the hits taken.
    if (!runnerStarted && game && game->m_State == Managers::GameManager::State::Playing) {
        if (ModuleDamageable* module = m_ModuleDamageable.Get()) {
            module->m_MaxHitCount = static_cast<float>(m_Health);
            module->m_Health = static_cast<float>(m_Health);
        }
        ShowBar(m_BarRemap.y);
        runnerStarted = true;
    }
    Engine::Animator* animator = m_Animator.Get();
    if (animator && animator->GetInteger(kStateParameter) != static_cast<int>(m_Type))
        animator->SetInteger(kStateParameter, static_cast<int>(m_Type));
}

void ObstacleEnemy::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    if (InteractableHealthIndicator* indicator = m_HealthIndicator.Get()) indicator->hitted = true;
    ModuleDamageable* module = m_ModuleDamageable.Get();
    // A HitCount module loses nothing in its own Damage, so the hit is taken off here, ahead of
    // the base handling.
    if (module) module->m_Health -= 1;
    Obstacle::Damage(bullet, hitPoint);
    // With a HitCount module and m_Health 4, the first hit leaves 3 and the bar gets 0.75. The
    // test on m_Health prevents a division by zero.
    if (module && m_Health > 0) ShowBar(module->m_Health / static_cast<float>(m_Health));
}

void ObstacleEnemy::Break() {
    Obstacle::Break();
    m_Type = Type::Death;
}

void ObstacleEnemy::ShowBar(float percent) const {
    if (Engine::Renderer* bar = m_Renderer.Get()) bar->SetFloat("_Percent", percent);
}

}  // namespace Corvane::Game
