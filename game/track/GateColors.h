#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/track/DefaultGatePreset.h"
#include <vector>

namespace Engine {
class Renderer;
}

namespace Corvane::Game {

// How every gate colours itself: good green, bad red, neutral grey from its type's record, given to
// each renderer alone so the shared material stays as it is.
class GateColors {
public:
    static Engine::Color ColorBySign(float x, const DefaultGatePreset::TypeParameters& p);
    static void Paint(Engine::Renderer* renderer, Engine::Color color);
    template <class R>
    static void Paint(const std::vector<Engine::Ref<R>>& renderers, Engine::Color color) {
        for (const Engine::Ref<R>& renderer : renderers) Paint(renderer.Get(), color);
    }
    // The see-through plane of ring and double/triple gates: the same hue, partly transparent.
    static void Tint(Engine::Renderer* plane, Engine::Color color);

    static constexpr float kPlaneAlpha = 0.7f;
};

}  // namespace Corvane::Game
