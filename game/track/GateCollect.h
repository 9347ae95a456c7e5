#pragma once
#include "game/track/GateType.h"

#include "engine/core/Ref.h"

namespace Corvane::Game {

class RunnerShooterController;
struct ShootData;

// How a taken gate changes the run's fire rate or range, always through the bounded operations.
class GateCollect {
public:
    // Lowers by `amount` when `lowers`, else raises by it.
    static void Apply(ShootData& shot, GateType type, bool lowers, float amount);
    // Takes back what a ring of `type` had added.
    static void Remove(ShootData& shot, GateType type, float amount);
    // The game is in play: the state in which gates re-base themselves and bars drain.
    static bool Playing();
    // The runner's controller, looked up once it is first needed: gates and rings can be reached
    // before their own start has taken it.
    static RunnerShooterController* Controller(Engine::Ref<RunnerShooterController>& cached);
    // The runner's buff; 0 without a runner.
    static float Buff(RunnerShooterController* controller);
};

}  // namespace Corvane::Game
