/*
 * Declares the readout of the run's shot values, which polls a controller and fills three optional
 * labels.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/core/ShownNumber.h"

namespace Engine {
class Text;
}

namespace Corvane::Game {

class RunnerShooterController;

// Damage, fire rate and range of the run, one label each.
class ShootInfo : public Engine::Component {
    VR_COMPONENT(ShootInfo)
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;

    Engine::Ref<RunnerShooterController> m_RunnerShooterController;
    Engine::Ref<Engine::Text> m_DamageText;
    Engine::Ref<Engine::Text> m_FireRateText;
    Engine::Ref<Engine::Text> m_RangeText;

private:
    // One per label, because the three values change independently and must not share the record
    // of what is shown.
    Core::Data::ShownNumber m_ShownDamage, m_ShownFireRate, m_ShownRange;
};

}  // namespace Corvane::Game
