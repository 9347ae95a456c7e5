#pragma once
#include "game/track/GateType.h"
#include "game/track/ILockedGate.h"
#include "game/track/Interactable.h"
#include <cstdint>
#include <vector>

namespace Engine {
class BoxCollider;
class Image;
class MeshRenderer;
class Renderer;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

class DefaultGatePreset;
class RunnerShooterController;

// Widens the volley to two or three bullets. Passing it takes it when the weapons fire fewer
// bullets than its type: it flies onto the weapon, and every weapon of the evolution line shows
// the extra barrels. Otherwise it breaks. Bullets only count down its question cover.
class GateDoubleTriple : public Interactable, public ILockedGate {
    VR_COMPONENT(GateDoubleTriple)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnValidate() override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;
    void UnlockGate() override { m_UseLockObstacle = false; }

    virtual void UpdateGateElements();
    // Applies the spread and shows its barrels on every weapon of the line.
    void IncreaseValue();
    void GateObstacleSetup();
    void SetLockObject();
    void BreakGate();
    Engine::Routine IE_GoWeaponFirst();
    void SimulationTakeReward();

    DoubleOrTriple m_GateType = DoubleOrTriple::Double;
    Engine::Ref<DefaultGatePreset> m_Preset;
    bool m_IsQuestionGate = false;
    int32_t m_QuestionHitCount = 0;
    bool m_UseLockObstacle = false;
    Engine::Ref<Interactable> m_LockObstacle;
    int32_t m_LockObstacleHitCount = 0;
    Engine::Ref<Engine::TextLabel> m_TypeText;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_RendererFrames;
    Engine::Ref<Engine::Transform> m_GateRing;
    Engine::Ref<Engine::GameObject> m_Fractures;
    Engine::Ref<Engine::GameObject> m_InteractionDeactiveObjects;
    Engine::Ref<Engine::GameObject> m_QuestionMark;
    Engine::Ref<Engine::TextLabel> m_QuestionHealthText;
    Engine::Ref<Engine::Image> m_GateSprite;
    Engine::Ref<Engine::Image> m_GateTitleSprite;
    Engine::Ref<Engine::Renderer> m_RendererPlane;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;

private:
    // Taken when the weapons fire fewer bullets than the gate's type, else broken.
    void TakeOrBreak();
    Engine::BoxCollider* OwnCollider() const;
};

}  // namespace Corvane::Game
