#include "game/feedbacks/RewardAnimator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/NumberPattern.h"
#include "game/core/Utilities.h"
#include "game/data/PlayerData.h"
#include <algorithm>

namespace Corvane::Plugins::RewardAnimator {

VR_REGISTER_COMPONENT(RewardAnimator);

namespace {
// The label reaches the full amount at 1 and holds it until here.
constexpr float kCountEnd = 1.1f;

void Play(const Engine::Ref<Engine::FeedbackSequence>& feedback) {
    if (Engine::FeedbackSequence* sequence = feedback.Get()) sequence->PlayFeedbacks();
}

// Read at each step: the level's coins may still change while the label counts.
float LevelCoins() {
    return static_cast<float>(Data::PlayerData::Instance()->m_Data->m_InGameCurrencies.m_Coin.m_Value);
}
}  // namespace

void RewardAnimator::Reflect(Engine::Reflector& r) {
    r.Field("m_CurrencyAmountText", m_CurrencyAmountText);
    r.Field("m_MoneyParticle", m_MoneyParticle);
    r.Field("m_SpawnFeedbacks", m_SpawnFeedbacks);
    r.Field("m_ReachTargetFeedback", m_ReachTargetFeedback);
    r.Field("m_PrettyValue", m_PrettyValue);
    r.Field("m_CurrencyUpdateSpeed", m_CurrencyUpdateSpeed);
    r.Field("m_CurrencyUpdateDelay", m_CurrencyUpdateDelay);
}

// The label keeps what it shows through the delay: an emptied line would read as nothing earned.
void RewardAnimator::StartAnim(std::function<void()> onStart, std::function<void()> onComplete) {
    if (Engine::UiParticleEmitter* particle = m_MoneyParticle.Get()) particle->Play();
    StartRoutine(IE_CountUp(std::move(onStart), std::move(onComplete)));
}

Engine::Routine RewardAnimator::IE_CountUp(std::function<void()> onStart, std::function<void()> onComplete) {
    Play(m_SpawnFeedbacks);
    if (onStart) onStart();
    float t = 0;
    co_await Engine::Wait::Seconds(m_CurrencyUpdateDelay);
    const float from = m_Shown;
    while (t < kCountEnd) {
        ShowAmount(from + std::clamp(t, 0.0f, 1.0f) * (LevelCoins() - from));
        t += Engine::Time::deltaTime() * m_CurrencyUpdateSpeed;
        co_await Engine::Wait::NextFrame();
    }
    Play(m_ReachTargetFeedback);
    if (onComplete) onComplete();
}

std::string RewardAnimator::AmountText(float amount) const {
    if (m_PrettyValue) return Core::Utilities::Utilities::GetPrettyValue(amount);
    // "0", not "#": nothing earned reads "$0", not a lone "$".
    return Core::Data::NumberPattern::Apply(amount, "0");
}

void RewardAnimator::ShowAmount(float amount) {
    m_Shown = amount;
    if (Engine::Text* label = m_CurrencyAmountText.Get()) label->SetText(std::string("$").append(AmountText(amount)));
}

}  // namespace Corvane::Plugins::RewardAnimator
