#pragma once
#include "game/track/Interactable.h"

namespace Corvane::Game {

// A track object that swallows the bullets that hit it; what running into it gives is its subclasses'.
class Collectible : public Interactable {
    VR_COMPONENT(Collectible)
public:
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;
};

}  // namespace Corvane::Game
