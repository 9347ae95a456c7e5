#pragma once
#include "engine/core/Ref.h"
#include "game/track/ILockedGate.h"
#include "game/track/Interactable.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class TextLabel;
}

namespace Corvane::Game {

class DefaultGatePreset;
class RunnerShooterController;

// The buff gate: offers a buff level. Bullets fill its stamina bar, which drains by itself; a full
// bar raises the level. Passing it with a level above the runner's buff puts that level on the
// weapon's back; otherwise it breaks.
class GateBuff : public Interactable, public ILockedGate {
    VR_COMPONENT(GateBuff)
public:
    struct Data {
        void Reflect(Engine::Reflector& r);
        // Hits that fill the bar at this level.
        float m_Health = 1;
    };

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void Update() override;
    void OnValidate() override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;
    // The lock obstacle, destroyed, opens the gate.
    void UnlockGate() override;

    virtual void UpdateGateElements();
    virtual std::string GetOperation();
    virtual std::string GetOperationMultiplier();
    void SetupGateSlider();
    void DecreaseValue();
    void UpdateIndicator();
    void Evolve();
    void IncreaseValue();
    void GateObstacleSetup();
    void SetLockObject();
    void BreakGate();
    Engine::Routine IE_GoWeaponFirst();
    void SimulationRewardGateSetup(float value);
    void SimulationTakeReward();

    float m_Value = 0;
    float m_IncreaseMultiplier = 0;
    Engine::Ref<DefaultGatePreset> m_Preset;
    std::vector<Data> m_DataList;
    int32_t m_CurrentLevel = 1;
    float m_DecreaseValue = 0;
    bool m_UseLockObstacle = false;
    Engine::Ref<Interactable> m_LockObstacle;
    int32_t m_LockObstacleHitCount = 0;
    Engine::Ref<Engine::TextLabel> m_ValueText;
    Engine::Ref<Engine::TextLabel> m_IncreaseMultiplierText;
    // The bar's fill: a unit-wide child of the bar, scaled along x from its left end.
    Engine::Ref<Engine::Transform> m_StaminaBarFill;
    Engine::Ref<Engine::Transform> m_GateBuff;
    Engine::Ref<Engine::GameObject> m_Fractures;
    Engine::Ref<Engine::GameObject> m_InteractionDeactiveObjects;
    Engine::Ref<Engine::TextLabel> m_CurrentLevelText;
    Engine::Ref<Engine::TextLabel> m_NextLevelText;
    bool m_RewardGate = false;
    // Bar drain in hits per second.
    float m_StaminaDecreaseMultiplier = 0.5f;
    bool isSimulationGate = false;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;
    Data m_CurrentData;
    float m_FixedValue = 0;
    float m_LerpValue = 0;
    bool isSetup = false;
    bool firstHit = false;

private:
    void TakeOrBreak();
    // Swaps the old buff's share of fire rate and range for the new one's.
    void ApplyBuff();
    // The level labels at the bar's ends, and the level itself written whole or to one decimal.
    void WriteLevels(float reference);
    RunnerShooterController* Controller();
    float Buff();
};

}  // namespace Corvane::Game
