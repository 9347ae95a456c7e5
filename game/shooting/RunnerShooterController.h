#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/core/EventPayload.h"
#include "game/shooting/EvolveData.h"
#include "game/shooting/ShootData.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class FeedbackSequence;
}
namespace Corvane::Managers {
class Pooler;
}
namespace Corvane::IncrementalIdle {
class IncrementalValue;
}

namespace Corvane::Game {

class WeaponRing;
class WeaponBuffBackTapToPlay;

// Sits on a child of the runner: the run's shot parameters, the line of weapons the carried one
// evolves along, the rings on its slots, the range wall and the permission to shoot. Shots are not
// timed here: the carried weapon's animation calls Shoot through its AnimTrigger.
class RunnerShooterController : public Engine::Component {
    VR_COMPONENT(RunnerShooterController)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Both act only when the container's active flag says the weapon is not already in that state.
    void Show();
    void Hide();
    // One volley of the carried weapon, only while playing and allowed.
    void Shoot();
    void Setup();
    void CheckEvolve();
    void UpdateShotData();
    EvolveData* GetCurrentEvolveData();
    EvolveData* GetNextEvolveData();
    BaseShooter* GetCurrentShooter();
    BaseShooter* GetNextShooter();
    Engine::Routine IE_ChangeWeapon(EvolveData evolveData);
    void ExpTextOn();

    bool m_EvolveActive = true;
    std::vector<EvolveData> m_EvolveDataList;
    Engine::Ref<Engine::Transform> m_Container;
    Engine::Ref<Engine::Transform> m_WeaponContainer;
    Engine::Ref<Engine::Transform> m_RangeWall;
    Engine::Ref<WeaponBuffBackTapToPlay> m_TapToPlayBuff;
    std::vector<Engine::Ref<WeaponRing>> m_CurrentRings;
    Engine::Ref<Managers::Pooler> m_ExpPooler;
    Engine::Ref<Engine::Transform> m_ExpSpawnPoint;
    Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_ShootFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_ChangeWeaponFeedbacks;
    bool m_AllowShoot = false;
    ShootData m_ShootData;
    EvolveData m_CurrentEvolveData;
    EvolveData m_NextEvolveData;
    Engine::Ref<WeaponRing> worstFireRate;
    Engine::Ref<WeaponRing> worstRange;
    int32_t currentShooterIndex = 0;
    int32_t nextShooterIndex = 0;

private:
    void OnLevelSetupEnd(const Managers::EventPayload* _params);
    void OnPropertyUpgraded(const std::string& _propertyId, const IncrementalIdle::IncrementalValue& _value);
    void ReloadFromUpgrades();
    void CarryRunStateTo(BaseShooter* shooter);

    int m_UpgradeListener = 0;
};

}  // namespace Corvane::Game
