#pragma once
#include "game/track/Interactable.h"

namespace Corvane::Game {

class Runner;

// A track piece that changes the runner's movement while it passes: it acts on entry, and on exit
// it becomes ready to act again on the next entry.
class BaseEffector : public Interactable {
public:
    void Reflect(Engine::Reflector& r) override;
    void OnTriggerExit(Engine::Collider& other) override;

    virtual void OnExitInteraction(Engine::Collider& other);

    // The runner whose collider touched the effector, found on its object or above it; null for
    // any other collider.
    static Runner* RunnerOf(Engine::Collider& other);

    // Seconds the effect lasts before the runner recovers.
    float m_EffectDuration = 0;
    Engine::Ref<Engine::FeedbackSequence> m_InteractionExitFeedback;
};

}  // namespace Corvane::Game
