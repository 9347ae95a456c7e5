/*
 * Packs a jump's height and duration into named parameters, then runs them as a jump arc whose
 * blend steps come back through ApplyHeight. The callback fires once the runner is down and its
 * earlier animation state is restored.
 */
#include "game/runner/JumpModifier.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/HeightBlend.h"
#include "game/runner/LiftArcs.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(JumpModifier);

void JumpModifier::Reflect(Engine::Reflector& r) { r.Field("m_JumpSpeed", m_JumpSpeed); }

void JumpModifier::StartModify(float jumpHeight, float duration, std::function<void()> callback) {
    StartModify(ModifierParameters{{kHeight, jumpHeight}, {kDuration, duration}}, std::move(callback));
}

Engine::Routine JumpModifier::DOModify(ModifierParameters params, std::function<void()> callback) {
    Engine::Routine jump = DOJump(Number(params, kHeight), Number(params, kDuration));
    co_await jump;
    if (callback) callback();
}

Engine::Routine JumpModifier::DOJump(float height, float duration) {
    // The lambda gives JumpArc this modifier's own pace and captures this, so the modifier must
    // outlive the jump. JumpArc calls it twice, with the height and then with 0.
    Engine::Routine jump = JumpArc(m_Runner, height, duration, [this](float target) {
        return BlendHeight(m_MovementContainer, target, m_JumpSpeed,
                           [this](float from, float to, float t) { ApplyHeight(from, to, t); });
    });
    co_await jump;
}

void JumpModifier::ApplyHeight(float currentHeight, float targetHeight, float t) {
    SetHeight(m_MovementContainer.Get(), currentHeight, targetHeight, t);
}

}  // namespace Corvane::Game
