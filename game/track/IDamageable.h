#pragma once
#include "engine/core/Math.h"

namespace Corvane::Game {

class Bullet;

// What a bullet looks for on the object it hits, and on that object's parents: the bullet hands
// itself over with the world point of the hit, and the receiver decides what becomes of it.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(Bullet* bullet, Engine::Vec3 hitPoint) = 0;
};

}  // namespace Corvane::Game
