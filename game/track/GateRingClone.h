#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/track/GateType.h"
#include "game/track/Interactable.h"
#include "game/track/RingSlots.h"
#include <cstdint>
#include <string>

namespace Engine {
class Image;
class Renderer;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

class DefaultGatePreset;
class RunnerShooterController;

// A ring gate with a gauge: each bullet raises its value by one and pumps the gauge, which leaks
// while the runner comes closer. Pumped to the top, it grows one copy of an ordinary ring gate with
// its type, value and increase, which hops onto the road ahead. Passed, it mounts its ring as a ring
// gate does, counting its value without the buff.
class GateRingClone : public Interactable {
    VR_COMPONENT(GateRingClone)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void Update() override;
    void OnValidate() override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    virtual void UpdateGateElements();
    virtual std::string GetOperation();
    void UpdateIndicator();
    void IncreaseValue();
    void DecreaseValue();
    void UpdateFillPercent();
    void UpdateDeformerPosition();
    void Clone();
    Engine::Routine IE_Clone();
    // The copy's arc from where it grew onto the road about eleven units ahead.
    Engine::Routine IE_Movement(Engine::GameObject* targetObject);
    void BreakGate();
    Engine::Routine IE_GoWeaponFirst(float value, int32_t type, size_t slot);
    Engine::Routine IE_GoWeaponNoFirst(float value, int32_t type, size_t slot);

    GateType m_GateType = GateType::FireRate;
    float m_Value = 0;
    float m_IncreaseMultiplier = 0;
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<DefaultGatePreset> m_Preset;
    Engine::Ref<Engine::Transform> m_Deformer;
    Engine::Ref<Engine::TextLabel> m_ValueText;
    // The type's title, standing in for its icon when the preset has no picture.
    Engine::Ref<Engine::TextLabel> m_TypeText;
    Engine::Ref<Engine::Image> m_TitleImage;
    Engine::Vec2 m_BulgePercents{0, 1};
    int32_t m_HitForClone = 1;
    float m_ValueDecreaseMultiplier = 0.1f;
    Engine::TemplateRef m_CloneGateTemplate;
    Engine::Ref<Engine::Transform> m_ClonePoint;
    float m_FixedValue = 0;
    float m_LerpValue = 0;
    bool runnerStarted = false;
    bool cloned = false;
    int32_t gateType = 0;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;
    Engine::Ref<Engine::GameObject> m_InteractionDeactiveObjects;
    Engine::Ref<Engine::Transform> m_GateRing;

private:
    // How full the shown gauge is, 0 to 1.
    float Fill() const;
    // Where the copy lands: `ahead` further along the road and `aside` to the right of where it grew,
    // kept on the road.
    Engine::Vec3 LandingPoint(Engine::Vec3 start, float ahead, float aside) const;
    void Take(RingSlots::Booked booked);
    RunnerShooterController* Controller();
    void DisableOwnCollider();
};

}  // namespace Corvane::Game
