#pragma once
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/core/CollisionEmitter.h"
#include "game/ui/CoreButton.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::UI {

// The completed screen's payout meter: an indicator swings over a row of multiplier zones until the
// player claims the multiplied reward or collects the base one.
class ChanceMeter : public Engine::Component {
    VR_COMPONENT(ChanceMeter)
public:
    // One zone of the row.
    struct Multiplier {
        void Reflect(Engine::Reflector& r);

        Engine::Ref<Engine::Collider2D> m_Collider;
        int32_t m_Value = 1;
    };

    void Reflect(Engine::Reflector& r) override;
    void OnDisable() override;

    void Setup(int64_t reward);
    // The base and claimable rewards on the labels and the indicator at its start mark, before the meter
    // runs: the screen shows them on entry.
    void ShowOffer(int64_t reward);
    void StartMeter(int64_t reward);
    // The indicator stays where it is.
    void StopMeter();
    // The first of the two buttons tapped after a set-up passes its reward on; later taps are only reported.
    void OnBtnClickRewardClaim();
    void OnBtnClickRewardCollect();
    void OnMultiplierChanged(Engine::Collider2D& collider, Engine::GameObject* object);

    // Read and written through to the remote parameters at each use.
    static float m_IndicatorSpeed();
    static void m_IndicatorSpeed(float value);
    static float m_BtnCollectShowDelay();
    static void m_BtnCollectShowDelay(float value);

    // The multiplied reward: the base reward times the selected multiplier.
    int64_t BonusReward() const { return m_BaseReward * m_SelectedMultiplyValue; }

    Engine::Listeners<int64_t> onRewardClaimed;
    Engine::Listeners<int64_t> onRewardCollected;
    Engine::Ref<Engine::GameObject> m_Container;
    Engine::Ref<Core::CollisionEmitter> m_SelectorCollisionEmitter;
    Engine::Ref<Engine::Transform> m_Indicator;
    Engine::Ref<Engine::Transform> m_StartPos;
    Engine::Ref<Engine::Transform> m_EndPos;
    Engine::Ref<Engine::FeedbackSequence> m_OnChangeValueFeedback;
    Engine::Ref<Core::UI::CoreButton> m_BtnClaim;
    Engine::Ref<Core::UI::CoreButton> m_BtnCollect;
    Engine::Ref<Engine::Text> m_RewardMultiplierText;
    Engine::Ref<Engine::Text> m_BonusRewardText;
    Engine::Ref<Engine::Text> m_RewardText;
    int32_t m_SelectedMultiplyValue = 2;
    std::vector<Multiplier> m_Multipliers;
    bool m_IsWorking = false;
    Engine::AnimationCurve m_IndicatorCurve;
    int64_t m_BaseReward = 0;
    bool m_PrettyValue = false;

private:
    Engine::Routine IE_MoveIndicator();
    void MoveIndicator(float t);
    void ShowCollectButton(bool shown);
    std::string Amount(int64_t amount) const;
    static void SendEvent(const std::string& name);

    Engine::RoutineHandle m_IndicatorRoutine;
    // Set by a set-up, spent by the first button tapped after it.
    bool m_ChoicePending = false;
};

}  // namespace Corvane::UI
