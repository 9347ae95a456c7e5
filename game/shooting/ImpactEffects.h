#pragma once
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace Corvane::Game {

// The impact effects of bullets. A copy that has switched itself off when done plays again at a
// later hit, as building a copy costs more than the rest of a bullet's step; a copy still on after
// `lifetime` is destroyed, as every copy once was.
class ImpactEffects {
public:
    static void Play(const Engine::TemplateRef& effect, Engine::Vec3 position, Engine::Quat facing, float lifetime);
};

}  // namespace Corvane::Game
