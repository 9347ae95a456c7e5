#pragma once
#include "game/track/Obstacle.h"
#include <cstdint>
#include <vector>

namespace Engine {
class Rigidbody;
}

namespace Corvane::Game {

class InteractableHealthIndicator;

// A hexagonal block. In the ending its top pieces fly off one per hit; the last keeps being pushed.
class ObstacleHexagon : public Obstacle {
    VR_COMPONENT(ObstacleHexagon)
public:
    static constexpr int32_t kLastPiece = 7;

    void Reflect(Engine::Reflector& r) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    std::vector<Engine::Ref<Engine::Rigidbody>> m_TopRB;
    Engine::Ref<InteractableHealthIndicator> m_HealthIndicator;
    bool isFinishObstacle = false;
    int32_t hitCount = 0;

private:
    void KnockOffPiece();
};

}  // namespace Corvane::Game
