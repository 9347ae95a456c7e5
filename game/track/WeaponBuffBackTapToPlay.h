#pragma once
#include "engine/core/Ref.h"
#include "game/track/Interactable.h"

namespace Engine {
class FeedbackSequence;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

class DefaultGatePreset;

// The buff plate: shows the runner's buff before the run, can be shot for show, and once play
// begins flies onto the weapon's back mount and rides there.
class WeaponBuffBackTapToPlay : public Interactable {
    VR_COMPONENT(WeaponBuffBackTapToPlay)
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    // Before play the carried weapon also fires one preview volley.
    void UpdateText();
    void PlayKlikFeedback();
    Engine::Routine IE_GoWeapon();

    Engine::Ref<Engine::TextLabel> m_ValueText;
    Engine::Ref<Engine::FeedbackSequence> m_DamageFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_ShootFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_KlikFeedbacks;
    Engine::Ref<DefaultGatePreset> m_Preset;
    bool runnerStarted = false;

private:
    Engine::Ref<Engine::Transform> m_Mount;
};

}  // namespace Corvane::Game
