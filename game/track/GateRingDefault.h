#pragma once
#include "engine/core/Ref.h"
#include "game/track/GateType.h"
#include "game/track/ILockedGate.h"
#include "game/track/Interactable.h"
#include "game/track/RingSlots.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Image;
class MeshRenderer;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

class DefaultGatePreset;
class RunnerShooterController;

// The ring gate: bullets change its fire-rate or range value; passing it mounts its ring on a free
// slot of the weapon, or lets it take the slot of the weakest ring of its type when it is better,
// or shatters it.
class GateRingDefault : public Interactable, public ILockedGate {
    VR_COMPONENT(GateRingDefault)
public:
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
    void IncreaseValue();
    void GateObstacleSetup();
    void SetLockObject();
    void BreakGate();
    // The flights into a free slot and into the slot of a replaced ring; the slot is fixed at the
    // pass, so two gates passed close together never aim at the same one.
    Engine::Routine IE_GoWeaponFirst(float value, int32_t type, size_t slot);
    Engine::Routine IE_GoWeaponNoFirst(float value, int32_t type, size_t slot);
    void SimulationRewardGateSetup(float value);
    void SimulationTakeReward();

    GateType m_GateType = GateType::FireRate;
    float m_Value = 0;
    float m_IncreaseMultiplier = 0;
    bool m_IsQuestionGate = false;
    int32_t m_QuestionHitCount = 0;
    bool m_UseLockObstacle = false;
    Engine::Ref<Interactable> m_LockObstacle;
    int32_t m_LockObstacleHitCount = 0;
    Engine::Ref<DefaultGatePreset> m_Preset;
    Engine::Ref<Engine::TextLabel> m_TypeText;
    Engine::Ref<Engine::TextLabel> m_ValueText;
    Engine::Ref<Engine::TextLabel> m_IncreaseMultiplierText;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_RendererTops;
    Engine::Ref<Engine::MeshRenderer> m_RendererPlane;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_RendererFrames;
    Engine::Ref<Engine::Transform> m_GateRing;
    Engine::Ref<Engine::GameObject> m_Fractures;
    Engine::Ref<Engine::GameObject> m_InteractionDeactiveObjects;
    Engine::Ref<Engine::GameObject> m_QuestionMark;
    Engine::Ref<Engine::TextLabel> m_QuestionHealthText;
    Engine::Ref<Engine::Image> m_TitleImage;
    Engine::Ref<GateRingDefault> m_RelatedGate;
    // The type under which the gate was applied (0 fire rate, 1 range), passed on to the ring.
    int32_t gateType = 0;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;
    bool isGroupGate = false;
    bool isSimulationGate = false;
    bool cloneGate = false;
    bool groupTouch = false;
    bool isSetup = false;

private:
    // The pass: into a free slot, over the weakest ring of the type, or shattered. `counted` is the
    // value whose size is collected; the sign always follows the value plus the buff.
    void Collect(float counted, float delay);
    // The ring leaves for its booked slot of the carried weapon after `delay` seconds (at once for 0).
    void LeaveFor(RingSlots::Booked booked, float delay);
    RunnerShooterController* Controller();
    float Buff();
    void CloseRelated();
    void DisableOwnCollider();
};

}  // namespace Corvane::Game
