#pragma once
#include "game/shooting/BaseShooter.h"

namespace Corvane::Game {

// A weapon kind of its own for content; it fires as every weapon does.
class CustomShooter : public BaseShooter {
    VR_COMPONENT(CustomShooter)
public:
    CustomShooter() { m_BulletSpeed = 1000; }
};

}  // namespace Corvane::Game
