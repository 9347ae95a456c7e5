/*
 * Swings an indicator between two marks, keeps the multiplier of the zone it last entered, and
 * passes on one reward per set-up. Setup hooks up the trigger callback, draws the offer, arms
 * m_ChoicePending, starts the routine and schedules the collect button. While the routine moves
 * the indicator, the callback updates the multiplier and the labels. Either button clears
 * m_IsWorking, which ends the swing, and the first tap spends the pending choice.
 */
#include "game/ui/ChanceMeter.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/Utilities.h"
#include "game/data/LocalVariables.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include <algorithm>
#include <utility>

namespace Corvane::UI {

using Core::Utilities::Utilities;
using Data::RemoteVariables;

VR_REGISTER_COMPONENT(ChanceMeter);
VR_REGISTER_METHOD(ChanceMeter, OnBtnClickRewardClaim);
VR_REGISTER_METHOD(ChanceMeter, OnBtnClickRewardCollect);

void ChanceMeter::Multiplier::Reflect(Engine::Reflector& r) {
    r.Field("m_Collider", m_Collider);
    r.Field("m_Value", m_Value);
}

void ChanceMeter::Reflect(Engine::Reflector& r) {
    r.Field("m_Container", m_Container);
    r.Field("m_SelectorCollisionEmitter", m_SelectorCollisionEmitter);
    r.Field("m_Indicator", m_Indicator);
    r.Field("m_StartPos", m_StartPos);
    r.Field("m_EndPos", m_EndPos);
    r.Field("m_OnChangeValueFeedback", m_OnChangeValueFeedback);
    r.Field("m_BtnClaim", m_BtnClaim);
    r.Field("m_BtnCollect", m_BtnCollect);
    r.Field("m_RewardMultiplierText", m_RewardMultiplierText);
    r.Field("m_BonusRewardText", m_BonusRewardText);
    r.Field("m_RewardText", m_RewardText);
    r.Field("m_SelectedMultiplyValue", m_SelectedMultiplyValue);
    r.Field("m_Multipliers", m_Multipliers);
    r.Field("m_IsWorking", m_IsWorking);
    r.Field("m_IndicatorCurve", m_IndicatorCurve);
    r.Field("m_BaseReward", m_BaseReward);
    r.Field("m_PrettyValue", m_PrettyValue);
}

float ChanceMeter::m_IndicatorSpeed() { return RemoteVariables::Instance()->m_Parameters.m_ChanceMeterIndicatorSpeed; }
void ChanceMeter::m_IndicatorSpeed(float value) {
    RemoteVariables::Instance()->m_Parameters.m_ChanceMeterIndicatorSpeed = value;
}
float ChanceMeter::m_BtnCollectShowDelay() { return RemoteVariables::Instance()->m_Parameters.m_BtnCollectShowDelay; }
void ChanceMeter::m_BtnCollectShowDelay(float value) {
    RemoteVariables::Instance()->m_Parameters.m_BtnCollectShowDelay = value;
}

// Only Setup puts the callback back, so a meter that is disabled and enabled again ignores the
// zones until it is set up anew.
void ChanceMeter::OnDisable() {
    if (Core::CollisionEmitter* emitter = m_SelectorCollisionEmitter.Get()) emitter->onTriggerEnter2D = nullptr;
}

void ChanceMeter::Setup(int64_t reward) {
    if (Engine::GameObject* container = m_Container.Get())
        container->SetActive(Data::LocalVariables::Instance()->m_ProductionType != Data::ProductionType::Prototype);
    if (Core::CollisionEmitter* emitter = m_SelectorCollisionEmitter.Get()) {
        // The callback goes through a checked reference, because the emitter is an object of its
        // own and may still fire when the meter is gone.
        emitter->onTriggerEnter2D = [self = Engine::Ref<ChanceMeter>(this)](Engine::Collider2D& collider,
                                                                           Engine::GameObject* object) {
            if (ChanceMeter* meter = self.Get()) meter->OnMultiplierChanged(collider, object);
        };
    }
    // The collect button is hidden first and returns only after the delay, so the claim offer
    // stands alone for a while.
    ShowCollectButton(false);
    ShowOffer(reward);
    // Each set-up allows one more payout, whichever button was used before.
    m_ChoicePending = true;
    StartMeter(reward);
    Utilities::DelayedCall(m_BtnCollectShowDelay(), [self = Engine::Ref<ChanceMeter>(this)] {
        if (ChanceMeter* meter = self.Get()) meter->ShowCollectButton(true);
    });
}

// The claim offers the kept multiplier until the indicator enters a zone; an empty line reads as broken.
void ChanceMeter::ShowOffer(int64_t reward) {
    if (Engine::Text* text = m_RewardText.Get()) text->SetText(std::string("+").append(Amount(reward)));
    // The product uses the argument and not BonusReward(), because m_BaseReward is set only later,
    // in StartMeter. A reward of 100 with the default multiplier 2 reads +200 when pretty values
    // are off.
    if (Engine::Text* text = m_BonusRewardText.Get()) text->SetText(std::string("+").append(Amount(reward * m_SelectedMultiplyValue)));
    MoveIndicator(0);
}

void ChanceMeter::StartMeter(int64_t reward) {
    m_BaseReward = reward;
    // The flag must be up before the routine starts, since its loop tests it first and would
    // otherwise end at once.
    m_IsWorking = true;
    // One indicator routine at a time, or two would fight over the indicator.
    StopRoutine(m_IndicatorRoutine);
    m_IndicatorRoutine = StartRoutine(IE_MoveIndicator());
}

// The routine sees the cleared flag when it next resumes and ends without moving the indicator
// again.
void ChanceMeter::StopMeter() { m_IsWorking = false; }

Engine::Routine ChanceMeter::IE_MoveIndicator() {
    float t = 0;
    bool forward = true;
    while (m_IsWorking) {
        // The direction turns only once t has reached or passed an end. From 0.95 a step of 0.1
        // gives 1.05; the next pass turns round, draws the end mark and steps back to 0.95.
        if (t >= 1) forward = false;
        else if (t <= 0) forward = true;
        MoveIndicator(t);
        // The speed counts one-way passes per second, so 0.5 takes two seconds from mark to mark.
        // It is read on every frame, so a changed remote value acts during the swing.
        const float step = Engine::Time::deltaTime() * m_IndicatorSpeed();
        t += forward ? step : -step;
        co_await Engine::Wait::NextFrame();
    }
}

void ChanceMeter::MoveIndicator(float t) {
    Engine::Transform* indicator = m_Indicator.Get();
    Engine::Transform* start = m_StartPos.Get();
    Engine::Transform* end = m_EndPos.Get();
    if (!indicator || !start || !end) return;
    const Engine::Vec3 from = start->position();
    // Clamping keeps an overshooting t on the line between the marks. The curve below gets t
    // unclamped and lifts the indicator on top of that line, in world units.
    Engine::Vec3 position = from + (end->position() - from) * std::clamp(t, 0.0f, 1.0f);
    position.y += m_IndicatorCurve.Evaluate(t);
    indicator->SetPosition(position);
}

void ChanceMeter::OnMultiplierChanged(Engine::Collider2D& collider, Engine::GameObject*) {
    // Zones are matched by the collider's identity. Entering a collider outside the list changes
    // nothing, so the last multiplier is kept across gaps between zones.
    auto zone = std::find_if(m_Multipliers.begin(), m_Multipliers.end(),
                             [&](const Multiplier& m) { return m.m_Collider.Get() == &collider; });
    if (zone == m_Multipliers.end()) return;
    m_SelectedMultiplyValue = zone->m_Value;
    if (Engine::Text* text = m_RewardMultiplierText.Get()) text->SetText(std::to_string(m_SelectedMultiplyValue));
    // BonusReward() works here because StartMeter has set the base: 100 in a zone of 3 gives 300.
    if (Engine::Text* text = m_BonusRewardText.Get()) text->SetText(std::string("+").append(Amount(BonusReward())));
    if (Engine::FeedbackSequence* feedback = m_OnChangeValueFeedback.Get()) feedback->PlayFeedbacks();
}

void ChanceMeter::OnBtnClickRewardClaim() {
    SendEvent("btn_rewardcalim_tapped");
    StopMeter();
    // The exchange reads and clears the flag in one step, before the listeners run, so a tap
    // raised from inside a listener cannot pay again. The collect button shares the flag, so the
    // two exclude each other.
    if (!std::exchange(m_ChoicePending, false)) return;
    onRewardClaimed.Invoke(BonusReward());
}

void ChanceMeter::OnBtnClickRewardCollect() {
    SendEvent("btn_rewardcollect_tapped");
    StopMeter();
    if (!std::exchange(m_ChoicePending, false)) return;
    onRewardCollected.Invoke(m_BaseReward);
}

void ChanceMeter::ShowCollectButton(bool shown) {
    if (Core::UI::CoreButton* button = m_BtnCollect.Get()) button->gameObject()->SetActive(shown);
}

std::string ChanceMeter::Amount(int64_t amount) const {
    return m_PrettyValue ? Utilities::GetPrettyValue(amount) : std::to_string(amount);
}

void ChanceMeter::SendEvent(const std::string& name) {
    // The level number goes along with each tap, taken at the moment of sending.
    Engine::AnalyticsService::Event(name, Data::PlayerData::Instance()->LevelNumber());
}

}  // namespace Corvane::UI
