/*
 * Turns a runner's entry and exit into speed requests. The follower's current speed and the
 * effector's value go through an operator, and the result goes to the runner's speed system, which
 * bounds and blends it. The speed is read at the moment of contact, so a blend under way supplies
 * whatever it has reached.
 */
#include "game/runner/SpeedEffector.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/BaseMovementSystem.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SpeedEffector);

void SpeedEffector::Reflect(Engine::Reflector& r) {
    BaseEffector::Reflect(r);
    r.Field("m_SpeedEnter", m_SpeedEnter);
    r.Field("m_ContinuousEnter", m_ContinuousEnter);
    r.Field("m_OperatorEnter", m_OperatorEnter);
    r.Field("m_SpeedExit", m_SpeedExit);
    r.Field("m_ContinuousExit", m_ContinuousExit);
    r.Field("m_OperatorExit", m_OperatorExit);
}

// With v 2 and s 6, Add gives 8, Subtract 4, Multiply 12, Divide 3 and Equality 2. Original
// ignores both and returns the tuned running speed.
float SpeedEffector::Apply(Operator op, float v, float s) {
    switch (op) {
        case Operator::Add: return s + v;
        case Operator::Subtract: return s - v;
        case Operator::Multiply: return s * v;
        case Operator::Divide: return s / v;
        case Operator::Equality: return v;
        case Operator::Original: return BaseMovementSystem::m_MoveSpeed();
    }
    return 0;
}

namespace {
float FollowerSpeed(const Runner& runner) {
    const Engine::SplineFollower* follower = runner.m_SplineController.Get();
    // A missing follower counts as speed 0, so Add then requests the plain value.
    return follower ? follower->speed() : 0.0f;
}
}  // namespace

float SpeedEffector::GetEnterSpeed(const Runner& runner) const {
    return Apply(m_OperatorEnter, m_SpeedEnter, FollowerSpeed(runner));
}

float SpeedEffector::GetExitSpeed(const Runner& runner) const {
    return Apply(m_OperatorExit, m_SpeedExit, FollowerSpeed(runner));
}

// Continuous is the opposite of the system's recover flag: a continuous change is sent without
// recovery, and its duration then has no effect.
void SpeedEffector::ChangeSpeed(Runner& runner, float speed, bool continuous) const {
    if (SpeedSystem* system = runner.m_SpeedSystem.Get()) system->ChangeSpeed(speed, m_EffectDuration, !continuous, {});
}

void SpeedEffector::OnInteraction(Engine::Collider& other) {
    BaseEffector::OnInteraction(other);
    if (Runner* runner = RunnerOf(other)) ChangeSpeed(*runner, GetEnterSpeed(*runner), m_ContinuousEnter);
}

// The exit change comes whatever the state was, so it follows every exit.
void SpeedEffector::OnExitInteraction(Engine::Collider& other) {
    BaseEffector::OnExitInteraction(other);
    if (Runner* runner = RunnerOf(other)) ChangeSpeed(*runner, GetExitSpeed(*runner), m_ContinuousExit);
}

}  // namespace Corvane::Game
