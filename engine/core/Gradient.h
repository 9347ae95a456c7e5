#pragma once
#include "engine/core/Math.h"
#include <vector>

namespace Engine {

enum class GradientMode { Blend = 0, Fixed = 1 };

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colour and alpha keys evaluated separately; Fixed holds each key's value up to its time.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;
};

}  // namespace Engine
