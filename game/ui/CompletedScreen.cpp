/*
 * Runs the payout after a completed level, along one of two paths set by the production type.
 * Outside the prototype, Show presents the level's coins on the chance meter, and the meter's
 * collect or claim leads through StartReward to the coin animation and straight on to the next
 * level. In the prototype, StartRewardAndWait animates the level's coins as they are, then reveals
 * the next button, whose click moves on. Both paths count the balance up on the currency bar as
 * text and leave the saved balance itself to the next-level step.
 */
#include "game/ui/CompletedScreen.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/Utilities.h"
#include "game/data/CoinMath.h"
#include "game/data/LocalVariables.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/GameManager.h"
#include <algorithm>
#include <limits>
#include <utility>

namespace Corvane::UI {

using Data::PlayerData;
using Data::ProductionType;
using Managers::EventManager;

VR_REGISTER_COMPONENT(CompletedScreen);
VR_REGISTER_METHOD(CompletedScreen, StartRewardAndWait);
VR_REGISTER_METHOD(CompletedScreen, OnClickNextBtn);

namespace {
constexpr float kMeterSetupDelay = 0.2f;
constexpr const char* kBonusSource = "chance_meter_bonus";

ProductionType Production() { return Data::LocalVariables::Instance()->m_ProductionType; }
// Both accessors return references into the live player data and check nothing, so PlayerData and
// its m_Data must exist before the screen is shown.
int64_t& Balance() { return PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value; }
int64_t& LevelCoins() { return PlayerData::Instance()->m_Data->m_InGameCurrencies.m_Coin.m_Value; }

void NextLevel() {
    if (Managers::GameManager* manager = Managers::GameManager::Instance()) manager->NextLevel();
}
}  // namespace

void CompletedScreen::Reflect(Engine::Reflector& r) {
    Screen::Reflect(r);
    r.Field("m_ChanceMeter", m_ChanceMeter);
    r.Field("m_RewardAnimator", m_RewardAnimator);
    r.Field("m_CurrencyBar", m_CurrencyBar);
    r.Field("m_NextButton", m_NextButton);
}

void CompletedScreen::OnEnable() {
    EventManager::StartListening("LevelCompleteStart", {this, &CompletedScreen::OnLevelCompleteStart});
    EventManager::StartListening("LevelCompleteEnd", {this, &CompletedScreen::OnLevelCompleteEnd});
    ListenToMeter();
}

void CompletedScreen::OnDisable() {
    EventManager::StopListening("LevelCompleteStart", {this, &CompletedScreen::OnLevelCompleteStart});
    EventManager::StopListening("LevelCompleteEnd", {this, &CompletedScreen::OnLevelCompleteEnd});
}

// The collect pays the base reward; outside the prototype the claim pays the multiplied one. Either
// way the payout leads on to the next level, so the game never stays on this screen.
void CompletedScreen::ListenToMeter() {
    ChanceMeter* meter = m_ChanceMeter.Get();
    // The meter is tested first, so a missing one leaves the flag unset and a later enable tries
    // again.
    if (!meter || std::exchange(m_ListensToMeter, true)) return;
    Engine::Ref<CompletedScreen> self(this);
    meter->onRewardCollected.Add([self](int64_t reward) {
        if (CompletedScreen* screen = self.Get()) screen->OnChanceMeterRewardCollected(reward);
    });
    // The flag is already set here, so the production type counts as it stands when the listeners
    // are first added.
    if (Production() == ProductionType::Prototype) return;
    meter->onRewardClaimed.Add([self](int64_t reward) {
        if (CompletedScreen* screen = self.Get()) screen->OnChanceMeterRewardClaimed(reward);
    });
}

void CompletedScreen::OnLevelCompleteStart(const Managers::EventPayload*) { Show(); }
void CompletedScreen::OnLevelCompleteEnd(const Managers::EventPayload*) { Hide(); }

void CompletedScreen::Show() {
    Screen::Show();
    if (Core::UI::CurrencyBar* bar = m_CurrencyBar.Get()) bar->SetCurrencyText(Balance());
    // The earnings read from the first frame; the payout counts on from them.
    if (Plugins::RewardAnimator::RewardAnimator* animator = m_RewardAnimator.Get())
        animator->ShowAmount(static_cast<float>(LevelCoins()));
    // Hidden again on each show, since a prototype payout leaves it visible. On the meter's path
    // nothing here turns it back on, as that path moves on by itself.
    SetNextButtonActive(false);
    // The prototype pays out through the show feedback's call of StartRewardAndWait; the other types
    // choose the payout on the meter.
    if (Production() == ProductionType::Prototype) return;
    if (ChanceMeter* meter = m_ChanceMeter.Get()) meter->ShowOffer(LevelCoins());
    // Captures the meter's reference rather than the screen, and looks it up again when the delay
    // ends, in case the meter has gone by then. The level's coins are also read at that moment,
    // not when Show runs.
    Core::Utilities::Utilities::DelayedCall(kMeterSetupDelay, [meter = m_ChanceMeter] {
        if (ChanceMeter* chanceMeter = meter.Get()) chanceMeter->Setup(LevelCoins());
    });
}

void CompletedScreen::OnChanceMeterRewardCollected(int64_t reward) { StartReward(reward); }
void CompletedScreen::OnChanceMeterRewardClaimed(int64_t reward) { StartReward(reward); }

void CompletedScreen::StartReward(int64_t reward) {
    // The next-level action banks the level's coins: raise them to the reward so that the amount
    // counted here is the amount banked.
    const int64_t bonus = Data::SubtractCoins(reward, LevelCoins());
    // With 40 level coins and a reward of 120 the bonus is 80, which brings the level to 120. A
    // reward equal to the level's coins adds nothing, and a smaller one does not take coins away.
    if (bonus > 0)
        PlayerData::Instance()->IncreaseInGameCoin(bonus, kBonusSource, false, nullptr);
    Plugins::RewardAnimator::RewardAnimator* animator = m_RewardAnimator.Get();
    if (!animator) return;
    Engine::Ref<CompletedScreen> self(this);
    // The reward is captured by value because the callbacks run after this method has returned.
    // Moving on needs no screen, so the second callback holds no reference to it.
    animator->StartAnim(
        [self, reward] {
            if (CompletedScreen* screen = self.Get()) screen->CountBalanceUp(reward);
        },
        [] { NextLevel(); });
}

void CompletedScreen::StartRewardAndWait() {
    // The show feedback can call this for other production types too; there the meter starts the
    // payout, and going on would run a second one.
    if (Production() != ProductionType::Prototype) return;
    Plugins::RewardAnimator::RewardAnimator* animator = m_RewardAnimator.Get();
    if (!animator) return;
    Engine::Ref<CompletedScreen> self(this);
    animator->StartAnim(
        [self] {
            if (CompletedScreen* screen = self.Get()) screen->CountBalanceUp(LevelCoins());
        },
        [self] {
            if (CompletedScreen* screen = self.Get()) screen->SetNextButtonActive(true);
        });
}

void CompletedScreen::OnClickNextBtn() { NextLevel(); }

void CompletedScreen::CountBalanceUp(int64_t reward) {
    Core::UI::CurrencyBar* bar = m_CurrencyBar.Get();
    if (!bar) return;
    const int64_t balance = Balance();
    // Changes the shown text alone: a balance of 500 and a reward of 120 count from 500 to 620
    // while the stored value stays 500.
    bar->UpdateCurrency(balance, Data::AddCoins(balance, reward));
}

void CompletedScreen::SetNextButtonActive(bool active) {
    if (Engine::GameObject* button = m_NextButton.Get()) button->SetActive(active);
}

}  // namespace Corvane::UI
