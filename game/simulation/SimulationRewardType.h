/*
 * Defines the six reward kinds with fixed numbers and registers them by name; a new kind belongs
 * in both lists.
 */
#pragma once
#include "engine/core/Reflect.h"
#include <cstdint>

namespace Corvane::Game {

enum class SimulationRewardType : int32_t { Capacity = 0, FireRate = 1, Range = 2, Double = 3, Triple = 4, Buff = 5 };

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::SimulationRewardType, VR_ENUM_VALUE(Capacity), VR_ENUM_VALUE(FireRate), VR_ENUM_VALUE(Range),
        VR_ENUM_VALUE(Double), VR_ENUM_VALUE(Triple), VR_ENUM_VALUE(Buff));
