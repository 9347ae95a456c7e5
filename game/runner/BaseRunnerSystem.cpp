/*
 * Gives a runner system its references by copying them from the RunnerParts found above it.
 */
#include "game/runner/BaseRunnerSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/RunnerParts.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(BaseRunnerSystem);

void BaseRunnerSystem::Setup() {
    RunnerParts::Above(*this).CopyTo(*this);
}

}  // namespace Corvane::Game
