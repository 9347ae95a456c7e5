/*
 * Raises and lowers the runner's movement container in routines. The short Fly and Land both go
 * through the four-argument Fly, which starts DOFly; that awaits FlightArc, and the arc changes
 * height through DOJumpAndLand and so ApplyHeight.
 */
#include "game/runner/FlySystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/HeightBlend.h"
#include "game/runner/LiftArcs.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(FlySystem);
VR_REGISTER_METHOD(FlySystem, Land);

void FlySystem::Reflect(Engine::Reflector& r) {
    r.Field("m_JumpHeight", m_JumpHeight);
    r.Field("m_JumpDuration", m_JumpDuration);
    r.Field("m_JumpSpeed", m_JumpSpeed);
}

void FlySystem::Fly() { Fly(m_JumpHeight, m_JumpDuration, false, {}); }
void FlySystem::Land() { Fly(0, 0, false, {}); }

void FlySystem::Fly(float height, float duration, bool recover, std::function<void()> callback) {
    StartRoutine(DOFly(height, duration, recover, std::move(callback)));
}

// The state found when the routine starts is the one put back after coming down, so a landing that
// ends a flight restores `Flying`.
Engine::Routine FlySystem::DOFly(float height, float duration, bool recover, std::function<void()> callback) {
    // Kept in the routine's own frame, so each flight holds the state it found. Without a runner,
    // Idle stands in.
    Runner::AnimationState found = m_Runner ? m_Runner->m_AnimState : Runner::AnimationState::Idle;
    Engine::Routine flight =
        FlightArc(m_Runner, height, duration, recover, found, [this](float target) { return DOJumpAndLand(target); });
    co_await flight;
    // The short Fly and Land pass an empty callback, which calling unchecked would turn into an
    // exception.
    if (callback) callback();
}

Engine::Routine FlySystem::DOJumpAndLand(float height) {
    // Goes through the virtual ApplyHeight so that a subclass can change how a height is written.
    // The lambda captures this, so the system must live as long as the blend.
    std::function<void(float, float, float)> apply = [this](float from, float to, float t) { ApplyHeight(from, to, t); };
    Engine::Routine blend = BlendHeight(m_MovementContainer, height, m_JumpSpeed, std::move(apply));
    co_await blend;
}

void FlySystem::ApplyHeight(float currentHeight, float targetHeight, float t) {
    SetHeight(m_MovementContainer.Get(), currentHeight, targetHeight, t);
}

}  // namespace Corvane::Game
