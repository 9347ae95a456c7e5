/*
 * Adds an obstacle's own effects to the base interactable's handling of touches and bullets. A
 * touch ends in HitRunner, which completes the level or knocks the runner back and lowers the
 * weapon's year; a bullet is deactivated once the base has dealt with it.
 */
#include "game/track/Obstacle.h"
#include "engine/core/TypeRegistry.h"
#include "game/game_flow/GameManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/Bullet.h"
#include "game/track/LevelRunner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(Obstacle);

void Obstacle::OnInteraction(Engine::Collider& other) {
    Interactable::OnInteraction(other);
    HitRunner();
}

void Obstacle::HitRunner() {
    Runner* runner = LevelRunner();
    if (!runner) return;
    if (runner->m_State == Runner::State::Finish) {
        if (Managers::GameManager* game = Managers::GameManager::Instance()) game->CompleteLevel();
        return;
    }
    runner->JumpBack();
    RunnerShooterController* controller = runner->m_RunnerShooterController.Get();
    // Keeps the year above zero: 0.5 drops to 0.25, but 0.25 is left alone.
    if (!controller || controller->m_ShootData.m_Year <= kYearPenalty) return;
    controller->m_ShootData.m_Year -= kYearPenalty;
    controller->ExpTextOn();
}

void Obstacle::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
}

}  // namespace Corvane::Game
