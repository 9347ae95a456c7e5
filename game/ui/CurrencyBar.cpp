/*
 * Shows a coin amount as text, driven in one of two ways. A bar that follows a balance pulls it
 * through GetCurrency and moves Currency towards it, every frame in Update or once in OnEnable. A
 * bar of type Specific waits for its owner to call SetCurrencyText or start a timed count. Both
 * ways end in SetCurrencyText, which formats again when the amount or the style changes.
 */
#include "game/ui/CurrencyBar.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Utilities.h"
#include "game/data/CoinMath.h"
#include "game/data/PlayerData.h"
#include <algorithm>
#include <string>

namespace Corvane::Core::UI {

using ::Corvane::Data::PlayerData;
using ::Corvane::Data::Local::PlayerDataType;

VR_REGISTER_COMPONENT(CurrencyBar);

namespace {
// The count-up lands on its target at 1 and holds it until here.
constexpr float kDOUpdateEnd = 1.1f;
}  // namespace

void CurrencyBar::Reflect(Engine::Reflector& r) {
    r.Field("m_CurrencyText", m_CurrencyText);
    r.Field("m_ShowFeedback", m_ShowFeedback);
    r.Field("m_DataType", m_DataType);
    r.Field("m_IncreaseSpeed", m_IncreaseSpeed);
    r.Field("m_AutoUpdate", m_AutoUpdate);
    r.Field("m_PrettyValue", m_PrettyValue);
    r.Field("Currency", Currency);
}

bool CurrencyBar::Follows() const { return m_DataType != PlayerDataType::Specific; }

void CurrencyBar::OnEnable() {
    // An auto-updating bar is not set to the balance here, so it eases from whatever Currency
    // holds.
    if (!Follows() || m_AutoUpdate) return;
    Currency = GetCurrency();
    SetCurrencyText(Currency);
}

void CurrencyBar::Update() {
    if (PlayerData::Instance() && m_AutoUpdate && Follows()) UpdateCurrency(true);
}

void CurrencyBar::OnDisable() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->ResetFeedbacks();
}

// Needs a live PlayerData; Update checks for one before coming here.
int64_t CurrencyBar::GetCurrency() const {
    const auto& data = *PlayerData::Instance()->m_Data;
    if (m_DataType == PlayerDataType::TempData) return data.m_InGameCurrencies.m_Coin.m_Value;
    return data.m_Currencies.m_Coin.m_Value;
}

void CurrencyBar::SetCurrencyText(int64_t amount) {
    Engine::Text* text = m_CurrencyText.Get();
    if (!text) return;
    // The empty test covers the first write: an amount of 0 would otherwise match the initial
    // m_ShownAmount and leave the text blank.
    if (amount != m_ShownAmount || m_PrettyValue != m_ShownPretty || m_Shown.empty()) {
        m_Shown = m_PrettyValue ? Core::Utilities::Utilities::GetPrettyValue(amount) : std::to_string(amount);
        m_ShownAmount = amount;
        m_ShownPretty = m_PrettyValue;
    }
    text->SetText(m_Shown);
}

void CurrencyBar::UpdateCurrency(bool lerp) {
    const int64_t target = GetCurrency();
    if (!lerp) {
        Currency = target;
        SetCurrencyText(Currency);
        return;
    }
    if (Currency == target) return SetCurrencyText(Currency);
    const double speed = std::clamp(static_cast<double>(m_IncreaseSpeed), 0.0, 1.0);
    // Counting up aims one past the target, or truncation would stop one short of it.
    const double aim = static_cast<double>(Currency > target ? target : Corvane::Data::AddCoins(target, 1));
    // The share is taken per call, not per second. At speed 0.1, going from 0 to 100 aims at 101
    // and gives 10.1, so 10 is shown; from 99 it gives 99.2, which truncates to 99 and needs the
    // single step below.
    const double eased = static_cast<double>(Currency) + (aim - static_cast<double>(Currency)) * speed;
    auto next = static_cast<int64_t>(eased);
    // A small remainder times a slow speed truncates to no move at all: step one coin instead.
    if (next == Currency && speed > 0) next += Currency < target ? 1 : -1;
    // Stops the extra coin in the aim from overshooting: at speed 1 the step reaches 101 and is
    // cut back to 100.
    Currency = Currency < target ? std::min(next, target) : std::max(next, target);
    SetCurrencyText(Currency);
}

void CurrencyBar::UpdateCurrency(int64_t currentCurrency, int64_t targetCurrency) {
    // Meant for a bar that is not auto-updating, since Update would write its own amount over the
    // count in each frame.
    StartRoutine(DOUpdate(currentCurrency, targetCurrency));
}

Engine::Routine CurrencyBar::DOUpdate(int64_t currentCurrency, int64_t targetCurrency) {
    const float from = static_cast<float>(currentCurrency);
    const float span = static_cast<float>(targetCurrency) - from;
    float t = 0;
    while (t < kDOUpdateEnd) {
        SetCurrencyText(Corvane::Data::CoinsFromFloat(from + span * std::clamp(t, 0.0f, 1.0f)));
        // The speed must be above zero, as t advances by nothing else and the loop ends on t.
        t += m_IncreaseSpeed * Engine::Time::deltaTime();
        co_await Engine::Wait::NextFrame();
    }
    // Floats hold whole numbers exactly up to 16,777,216, so larger amounts may be rounded on the
    // way; this writes the exact target.
    SetCurrencyText(targetCurrency);
}

}  // namespace Corvane::Core::UI
