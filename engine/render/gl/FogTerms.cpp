#include "engine/render/gl/FogTerms.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Render {

Vec4 FogTerms(const FogSettings& fog) {
    constexpr Vec4 kClear{0, 1, 0, 0};
    if (!fog.enabled) return kClear;
    constexpr float kLog2E = std::numbers::log2e_v<float>;
    switch (fog.mode) {
        case FogMode::Linear: {
            const float span = std::max(fog.end - fog.start, 1e-4f);
            return {-1 / span, fog.end / span, 0, 0};
        }
        // A negative density would brighten past the surface's colour; it shows no fog instead.
        case FogMode::Exponential: return {0, 1, std::max(fog.density, 0.0f) * kLog2E, 0};
        case FogMode::ExponentialSquared: return {0, 1, 0, fog.density * std::sqrt(kLog2E)};
    }
    return kClear;
}

}  // namespace Engine::Render
