#pragma once
#include "game/track/Interactable.h"

namespace Corvane::Game {

// A shield inside the simulation area: bullets that reach it drop out of the air and retire, so
// volleys aimed at the blocks do not fly on into the reward gates behind them.
class SimulationAreaBulletProtector : public Interactable {
    VR_COMPONENT(SimulationAreaBulletProtector)
public:
    static constexpr float kFallSeconds = 2;

    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;
};

}  // namespace Corvane::Game
