#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Corvane::Game {

class RunnerShooterController;

// On a weapon's animated object: the firing clip's event calls Shoot once per cycle.
class AnimTrigger : public Engine::Component {
    VR_COMPONENT(AnimTrigger)
public:
    void Start() override;
    void Shoot();

    Engine::Ref<RunnerShooterController> runnerShooterController;
};

}  // namespace Corvane::Game
