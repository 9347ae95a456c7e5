/*
 * Runs jumps as routines: Jump starts DOJump and returns, DOJump gives JumpArc a blend of the
 * movement container, and the blend's steps come back through the virtual ApplyHeight.
 */
#include "game/runner/JumpSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/HeightBlend.h"
#include "game/runner/LiftArcs.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(JumpSystem);

void JumpSystem::Reflect(Engine::Reflector& r) {
    r.Field("m_JumpSpeed", m_JumpSpeed);
    r.Field("m_JumpHeight", m_JumpHeight);
    r.Field("m_JumpDuration", m_JumpDuration);
}

// The empty callback is allowed because DOJump tests it before calling.
void JumpSystem::Jump() { Jump(m_JumpHeight, m_JumpDuration, {}); }

void JumpSystem::Jump(float height, float duration, std::function<void()> callback) {
    StartRoutine(DOJump(height, duration, std::move(callback)));
}

Engine::Routine JumpSystem::DOJump(float height, float duration, std::function<void()> callback) {
    Engine::Routine jump = JumpArc(m_Runner, height, duration, [this](float target) {
        return BlendHeight(m_MovementContainer, target, m_JumpSpeed,
                           [this](float from, float to, float t) { ApplyHeight(from, to, t); });
    });
    co_await jump;
    // By now JumpArc has put the earlier animation state back, so a callback that sets a new state
    // is not overwritten by this jump.
    if (callback) callback();
}

void JumpSystem::ApplyHeight(float currentHeight, float targetHeight, float t) {
    SetHeight(m_MovementContainer.Get(), currentHeight, targetHeight, t);
}

}  // namespace Corvane::Game
