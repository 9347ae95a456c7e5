#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace Engine {
class FeedbackSequence;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

// The buff plate: shows the runner's buff before the run and rides on the weapon's back mount.
class WeaponBuffBackTapToPlay : public Engine::Component {
    VR_COMPONENT(WeaponBuffBackTapToPlay)
public:
    void Reflect(Engine::Reflector& r) override;

    // Before play the carried weapon also fires one preview volley.
    void UpdateText();
    void PlayKlikFeedback();

    Engine::Ref<Engine::TextLabel> m_ValueText;
    Engine::Ref<Engine::FeedbackSequence> m_DamageFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_ShootFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_KlikFeedbacks;
    bool runnerStarted = false;
};

}  // namespace Corvane::Game
