/*
 * Handles the exit side of an effector's trigger and finds the runner behind a collider. Colliders
 * that pass IsValidInteraction go on to OnExitInteraction, which resets the state and plays the
 * exit feedback.
 */
#include "game/runner/BaseEffector.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "game/runner/Runner.h"

namespace Corvane::Game {

void BaseEffector::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_EffectDuration", m_EffectDuration);
    r.Field("m_InteractionExitFeedback", m_InteractionExitFeedback);
}

void BaseEffector::OnTriggerExit(Engine::Collider& other) {
    if (IsValidInteraction(other)) OnExitInteraction(other);
}

void BaseEffector::OnExitInteraction(Engine::Collider&) {
    // Only an effector that has been entered can be left: a second exit finds the state at None
    // and plays nothing.
    if (m_State != State::Interacted) return;
    m_State = State::None;
    if (m_InteractionExitFeedback) m_InteractionExitFeedback->PlayFeedbacks();
}

Runner* BaseEffector::RunnerOf(Engine::Collider& other) { return other.gameObject()->GetComponentInParent<Runner>(); }

}  // namespace Corvane::Game
