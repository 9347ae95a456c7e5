#pragma once
#include "game/track/GateType.h"

namespace Corvane::Game {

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
};

}  // namespace Corvane::Game
