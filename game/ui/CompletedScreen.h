#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/EventPayload.h"
#include "game/feedbacks/RewardAnimator.h"
#include "game/ui/ChanceMeter.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/Screen.h"
#include <cstdint>

namespace Corvane::UI {

// Shown while a completed level pays out: the balance, the chance meter, the coin flight, then the
// next level.
class CompletedScreen : public Core::UI::Screen<CompletedScreen> {
    VR_COMPONENT(CompletedScreen)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;

    void OnChanceMeterRewardCollected(int64_t reward);
    void OnChanceMeterRewardClaimed(int64_t reward);
    // Banks `reward` as the level's coins, counts the balance up by it while the coins fly, then moves
    // on to the next level.
    void StartReward(int64_t reward);
    void StartRewardAndWait();
    void OnClickNextBtn();

    Engine::Ref<ChanceMeter> m_ChanceMeter;
    Engine::Ref<Plugins::RewardAnimator::RewardAnimator> m_RewardAnimator;
    Engine::Ref<Core::UI::CurrencyBar> m_CurrencyBar;
    Engine::Ref<Engine::GameObject> m_NextButton;

private:
    void OnLevelCompleteStart(const Managers::EventPayload* params);
    void OnLevelCompleteEnd(const Managers::EventPayload* params);
    void ListenToMeter();
    void CountBalanceUp(int64_t reward);
    void SetNextButtonActive(bool active);

    // The meter's notifications outlive a disable; listening twice would pay out twice.
    bool m_ListensToMeter = false;
};

}  // namespace Corvane::UI
