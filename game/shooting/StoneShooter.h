#pragma once
#include "game/shooting/BaseShooter.h"

namespace Corvane::Game {

// A weapon kind of its own for content; it fires as every weapon does.
class StoneShooter : public BaseShooter {
    VR_COMPONENT(StoneShooter)
public:
    StoneShooter() { m_BulletSpeed = 1000; }
    void OnEnable() override { BaseShooter::OnEnable(); }
    void OnDisable() override { BaseShooter::OnDisable(); }
    void Start() override { BaseShooter::Start(); }
    void Setup() override { BaseShooter::Setup(); }
    void Shoot(const ShootData& shootData) override { BaseShooter::Shoot(shootData); }
};

}  // namespace Corvane::Game
