/*
 * Passes a shot from the weapon's animation on to the controller found among its parents at Start;
 * the controller decides whether the shot may be fired.
 */
#include "game/shooting/AnimTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooting/RunnerShooterController.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(AnimTrigger);
VR_REGISTER_METHOD(AnimTrigger, Shoot);

void AnimTrigger::Start() { runnerShooterController = gameObject()->GetComponentInParent<RunnerShooterController>(); }

void AnimTrigger::Shoot() {
    if (runnerShooterController) runnerShooterController->Shoot();
}

}  // namespace Corvane::Game
