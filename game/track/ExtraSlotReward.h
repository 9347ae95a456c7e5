#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Game {

class BaseShooter;
class RunnerShooterController;

// The simulation area's extra-slot reward: its visible part flies onto the weapon and the new ring
// slots show on every weapon of the line. The slot counts were raised before it flies.
class ExtraSlotReward : public Engine::Component {
    VR_COMPONENT(ExtraSlotReward)
public:
    void Reflect(Engine::Reflector& r) override;

    virtual void UpdateGateElements();
    void SimulationRewardGateSetup(int32_t value);
    void SimulationTakeReward();
    Engine::Routine IE_GoWeaponFirst();

    int32_t m_Value = 0;
    Engine::Ref<Engine::Transform> m_GateBuff;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;
    std::vector<Engine::Ref<Engine::GameObject>> m_Slots;

private:
    void OpenSlots();
};

}  // namespace Corvane::Game
