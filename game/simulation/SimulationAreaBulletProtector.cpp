/*
 * Lets Interactable handle the hit first, then passes the bullet to FallAndDeactive with the fall
 * time from the header.
 */
#include "game/simulation/SimulationAreaBulletProtector.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooting/Bullet.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationAreaBulletProtector);

void SimulationAreaBulletProtector::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Interactable::Damage(bullet, hitPoint);
    bullet->FallAndDeactive(kFallSeconds);
}

}  // namespace Corvane::Game
