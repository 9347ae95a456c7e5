#pragma once
#include "engine/core/Component.h"
#include "game/track/IDamageable.h"

namespace Corvane::Game {

// The wall the controller keeps at the current range: a bullet that reaches it is gone.
class RangeWall : public Engine::Component, public IDamageable {
    VR_COMPONENT(RangeWall)
public:
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;
};

}  // namespace Corvane::Game
