#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Engine {

// A start value: `min` alone when `max` is not above it, else drawn uniformly between the two.
struct MinMaxFloat {
    float min = 0;
    float max = 0;
    MinMaxFloat() = default;
    // Implicit, so code can set a constant as one number.
    MinMaxFloat(float value) : min(value), max(value) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    void Reflect(Reflector& r) {
        r.Field("min", min);
        r.Field("max", max);
    }
    // Draws from the seeded generator only when the range is open, so constants leave it untouched.
    float Sample() const;
};

// A start colour: `min` alone when `max` equals it, else a random blend of the two.
struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();
    void Reflect(Reflector& r) {
        r.Field("min", min);
        r.Field("max", max);
    }
    Color Sample() const;
};

}  // namespace Engine
