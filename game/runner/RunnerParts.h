#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

namespace Corvane::Game {

class Runner;

// What a system under the runner works on, copied from the runner found among the system's parents.
struct RunnerParts {
    Engine::Ref<Engine::SplineFollower> splineController;
    Engine::Ref<Runner> runner;
    Engine::Ref<Engine::GameObject> movementContainer;
    Engine::Ref<Engine::GameObject> rotationContainer;

    // Empty parts when no parent holds a runner.
    static RunnerParts Above(const Engine::Component& system);

    // Into a system's fields of the same names.
    template <class System>
    void CopyTo(System& system) const {
        system.m_SplineController = splineController;
        system.m_Runner = runner;
        system.m_MovementContainer = movementContainer;
        system.m_RotationContainer = rotationContainer;
    }
};

}  // namespace Corvane::Game
