/*
 * Draws random start values; a float range given backwards, such as 5 to 2, yields `min`, 5.
 */
#include "engine/effects/MinMax.h"
#include "engine/core/Random.h"

namespace Engine {

float MinMaxFloat::Sample() const { return max > min ? Random::Range(min, max) : min; }

Color MinMaxColor::Sample() const { return max == min ? min : Color::Lerp(min, max, Random::value()); }

}  // namespace Engine
