/*
 * Adds top pieces that can be knocked off an obstacle. A hit goes through the base handling and
 * flags the indicator; on a finish obstacle it also frees the piece at hitCount and pushes it
 * away.
 */
#include "game/track/ObstacleHexagon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/track/InteractableHealthIndicator.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ObstacleHexagon);

namespace {
constexpr int kMostSidePush = 400;
constexpr float kUpPush = 400, kForwardPush = 40;
}  // namespace

void ObstacleHexagon::Reflect(Engine::Reflector& r) {
    Obstacle::Reflect(r);
    r.Field("m_TopRB", m_TopRB);
    r.Field("m_HealthIndicator", m_HealthIndicator);
    r.Field("isFinishObstacle", isFinishObstacle);
    r.Field("hitCount", hitCount);
}

void ObstacleHexagon::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Obstacle::Damage(bullet, hitPoint);
    if (InteractableHealthIndicator* indicator = m_HealthIndicator.Get()) indicator->hitted = true;
    if (isFinishObstacle) KnockOffPiece();
}

void ObstacleHexagon::KnockOffPiece() {
    // Covers a list shorter than eight: with five pieces, hits after the fifth push nothing.
    if (hitCount < 0 || hitCount >= static_cast<int32_t>(m_TopRB.size())) return;
    if (Engine::Rigidbody* piece = m_TopRB[static_cast<size_t>(hitCount)].Get()) {
        // A kinematic body ignores forces, so it is released before the push.
        piece->SetIsKinematic(false);
        const float side = static_cast<float>(Engine::Random::Range(-kMostSidePush, kMostSidePush));
        piece->AddForce({side, kUpPush, kForwardPush}, Engine::ForceMode::Force);
        piece->transform()->SetParent(nullptr, true);
    }
    // The index stops at 7, so with eight pieces the ninth hit pushes the eighth again.
    if (hitCount < kLastPiece) hitCount += 1;
}

}  // namespace Corvane::Game
