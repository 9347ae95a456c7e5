#pragma once
#include "engine/core/Component.h"

namespace Corvane::Game {

// Marks the object that holds a weapon's spread patterns, so authors find it in the tree.
class WeaponSpreadPositioner : public Engine::Component {
    VR_COMPONENT(WeaponSpreadPositioner)
};

}  // namespace Corvane::Game
