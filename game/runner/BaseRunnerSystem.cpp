#include "game/runner/BaseRunnerSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/RunnerParts.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(BaseRunnerSystem);

void BaseRunnerSystem::Setup() {
    RunnerParts parts = RunnerParts::Above(*this);
    m_SplineController = parts.splineController;
    m_Runner = parts.runner;
    m_MovementContainer = parts.movementContainer;
    m_RotationContainer = parts.rotationContainer;
}

}  // namespace Corvane::Game
