/*
 * Fixed-number enums for gates, registered by name for reflection.
 */
#pragma once
#include "engine/core/Reflect.h"
#include <cstdint>

namespace Corvane::Game {

// Keep these numbers: GateRingDefault casts them to int32_t for the ring.
enum class GateType : int32_t { FireRate = 0, Range = 1 };
enum class DoubleOrTriple : int32_t { Double = 0, Triple = 1 };

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::GateType, VR_ENUM_VALUE(FireRate), VR_ENUM_VALUE(Range));
VR_ENUM(Corvane::Game::DoubleOrTriple, VR_ENUM_VALUE(Double), VR_ENUM_VALUE(Triple));
