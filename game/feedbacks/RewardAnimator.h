#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include <functional>
#include <string>

namespace Corvane::Plugins::RewardAnimator {

// The coin payout of a completed level: a burst of coins while a label counts the level's coins up
// from the amount it shows.
class RewardAnimator : public Engine::Component {
    VR_COMPONENT(RewardAnimator)
public:
    void Reflect(Engine::Reflector& r) override;

    // `onStart` runs as the animation starts, before its delay; `onComplete` once the count-up has held
    // its full amount. A second call runs beside the first.
    void StartAnim(std::function<void()> onStart = {}, std::function<void()> onComplete = {});
    // The label reads `amount` at once; a later count-up starts from it.
    void ShowAmount(float amount);

    Engine::Ref<Engine::Text> m_CurrencyAmountText;
    Engine::Ref<Engine::UiParticleEmitter> m_MoneyParticle;
    Engine::Ref<Engine::FeedbackSequence> m_SpawnFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_ReachTargetFeedback;
    bool m_PrettyValue = false;
    float m_CurrencyUpdateSpeed = 1;
    float m_CurrencyUpdateDelay = 1;

private:
    Engine::Routine IE_CountUp(std::function<void()> onStart, std::function<void()> onComplete);
    std::string AmountText(float amount) const;

    float m_Shown = 0;
};

}  // namespace Corvane::Plugins::RewardAnimator
