#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include <cstdint>

namespace Engine {
class TextLabel;
}

namespace Corvane::Game {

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
    void CheckWorst();

    Engine::Ref<Engine::GameObject> m_Stick;
    Engine::Ref<Engine::GameObject> m_Canvas;
    Engine::Ref<Engine::TextLabel> m_TypeText;
    Engine::Ref<Engine::TextLabel> m_ValueText;
    float m_Value = 0;
    // 0 fire rate, 1 range.
    int32_t m_Type = 0;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;

private:
    RunnerShooterController* Controller();
};

}  // namespace Corvane::Game
