#pragma once
#include "engine/core/Math.h"
#include "game/track/Obstacle.h"
#include <cstdint>

namespace Engine {
class Animator;
class Renderer;
}  // namespace Engine

namespace Corvane::Game {

class InteractableHealthIndicator;

// An enemy figure on the road: each bullet costs it one hit of `m_Health`, its bar (the renderer's
// "_Percent") shows the share left, and its animator's "State" follows its pose.
class ObstacleEnemy : public Obstacle {
    VR_COMPONENT(ObstacleEnemy)
public:
    enum class Type : int32_t { Standing = 0, Aiming = 1, Death = 2 };

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void Update() override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;
    void Break() override;

    int32_t m_Health = 1;
    Type m_Type = Type::Standing;
    Engine::Vec2 m_BarRemap{-2, 3};
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<InteractableHealthIndicator> m_HealthIndicator;
    int32_t m_DecreaseValue = 0;
    bool runnerStarted = false;

private:
    void ShowBar(float percent) const;
};

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::ObstacleEnemy::Type, VR_ENUM_VALUE(Standing), VR_ENUM_VALUE(Aiming), VR_ENUM_VALUE(Death));
