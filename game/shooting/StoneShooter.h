#pragma once
#include "game/shooting/BaseShooter.h"

namespace Corvane::Game {

// A weapon kind of its own for content; it fires as every weapon does.
class StoneShooter : public BaseShooter {
    VR_COMPONENT(StoneShooter)
public:
    StoneShooter() { m_BulletSpeed = 1000; }
};

}  // namespace Corvane::Game
