/*
 * Passes a hit to the base class first, then retires the bullet, which must not be null.
 */
#include "game/track/Collectible.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooting/Bullet.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(Collectible);

void Collectible::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
}

}  // namespace Corvane::Game
