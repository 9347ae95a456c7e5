/*
 * Starts and stops the runner's spline follower by setting its speed, and keeps m_Active in step
 * with it. The speed is not stored here but fetched from RunnerTuning at each start.
 */
#include "game/runner/BaseMovementSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/RunnerParts.h"
#include "game/runner/RunnerTuning.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(BaseMovementSystem);

void BaseMovementSystem::Reflect(Engine::Reflector& r) { r.Field("m_Active", m_Active); }

float BaseMovementSystem::m_MoveSpeed() { return RunnerTuning().m_RunnerSpeed; }
void BaseMovementSystem::m_MoveSpeed(float value) { RunnerTuning().m_RunnerSpeed = value; }

void BaseMovementSystem::Setup() {
    m_Active = false;
    // The parts have to be copied before StopMove, which reaches the follower through
    // m_SplineController.
    RunnerParts::Above(*this).CopyTo(*this);
    StopMove();
}

void BaseMovementSystem::StartMove() {
    if (Engine::SplineFollower* follower = m_SplineController.Get()) follower->SetSpeed(m_MoveSpeed());
    // Set even when there is no follower, so m_Active tells that movement was started, not that a
    // follower is running.
    m_Active = true;
}

void BaseMovementSystem::StopMove() {
    if (Engine::SplineFollower* follower = m_SplineController.Get()) follower->SetSpeed(0);
    m_Active = false;
}

}  // namespace Corvane::Game
