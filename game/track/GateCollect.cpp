/*
 * Turns a gate's or ring's amount into a bounded change of the shot, and gives gates shared access
 * to the play state, the runner's controller and its buff. A type other than FireRate is handled
 * as range.
 */
#include "game/track/GateCollect.h"
#include "game/game_flow/GameManager.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShootData.h"
#include "game/shooting/ShooterLookup.h"

namespace Corvane::Game {

void GateCollect::Apply(ShootData& shot, GateType type, bool lowers, float amount) {
    if (lowers) Remove(shot, type, amount);
    else if (type == GateType::FireRate) shot.IncreaseFireRate(amount);
    else shot.IncreaseRange(amount);
}

// Expects a magnitude, since it subtracts. Apply comes here too for a gate that lowers.
void GateCollect::Remove(ShootData& shot, GateType type, float amount) {
    if (type == GateType::FireRate) shot.DecreaseFireRate(amount);
    else shot.DecreaseRange(amount);
}

bool GateCollect::Playing() {
    const auto* manager = Managers::GameManager::Instance();
    return manager && manager->m_State == Managers::GameManager::State::Playing;
}

RunnerShooterController* GateCollect::Controller(Engine::Ref<RunnerShooterController>& cached) {
    // An empty reference is searched for again on the next call, so a failed lookup does not
    // stick.
    if (!cached) cached = FindRunnerShooterController();
    return cached.Get();
}

float GateCollect::Buff(RunnerShooterController* controller) { return controller ? controller->m_ShootData.m_Buff : 0.0f; }

}  // namespace Corvane::Game
