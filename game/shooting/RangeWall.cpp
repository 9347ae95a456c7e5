/*
 * Retires a bullet whose sweep strikes the wall, alongside the distance check in
 * Bullet::FixedUpdate.
 */
#include "game/shooting/RangeWall.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooting/Bullet.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(RangeWall);

void RangeWall::Damage(Bullet* bullet, Engine::Vec3) { bullet->Deactive(); }

}  // namespace Corvane::Game
