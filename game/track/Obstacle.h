#pragma once
#include "game/track/Interactable.h"

namespace Corvane::Game {

// Running into an obstacle knocks the runner back and costs the weapon a quarter year; past the
// finish line it ends the level instead. Obstacles swallow the bullets that hit them.
class Obstacle : public Interactable {
    VR_COMPONENT(Obstacle)
public:
    static constexpr float kYearPenalty = 0.25f;

    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

protected:
    // The knock-back or the level's end, without the once-only handling of the base.
    void HitRunner();
};

}  // namespace Corvane::Game
