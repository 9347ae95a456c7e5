#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include <cstdint>
#include <vector>

namespace Engine {
class MeshRenderer;
class TextLabel;
}  // namespace Engine
namespace Corvane::Managers {
class Pooler;
}

namespace Corvane::Game {

class DefaultGatePreset;
class RunnerShooterController;

// The ring on one slot (knuckle) of a weapon: hidden until a ring gate fills it, then showing its
// type and value (plus the runner's buff), and keeping the controller's weakest ring of its type.
class WeaponRing : public Engine::Component {
    VR_COMPONENT(WeaponRing)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    void FirstOpen();
    void UpdateGateElements();
    // The ring shatters into pooled pieces and its slot empties; what it added to the weapon stays
    // until the gate that replaces it takes it away.
    void BreakRing();
    void UpdateFractureColors(Engine::MeshRenderer* meshRenderer);
    void CheckWorst();

    std::vector<Engine::Ref<Engine::MeshRenderer>> m_RendererFrames;
    Engine::Ref<DefaultGatePreset> m_Preset;
    Engine::Ref<Engine::GameObject> m_Stick;
    Engine::Ref<Engine::GameObject> m_Canvas;
    Engine::Ref<Managers::Pooler> m_FracturesPooler;
    Engine::Ref<Engine::Transform> m_FracturesSpawnPosition;
    Engine::Ref<Engine::TextLabel> m_TypeText;
    Engine::Ref<Engine::TextLabel> m_ValueText;
    float m_Value = 0;
    // 0 fire rate, 1 range.
    int32_t m_Type = 0;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;

private:
    RunnerShooterController* Controller();
    // The value the ring shows: its own plus the runner's buff.
    float Shown();
    Engine::Color RingColor();
    void PlacePieces(Engine::GameObject& pieces);
};

}  // namespace Corvane::Game
