#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

namespace Corvane::Game {

class Runner;

// Base of the systems under the runner that act on it for a while: speed changes, jumps, flights.
class BaseRunnerSystem : public Engine::Component {
    VR_COMPONENT(BaseRunnerSystem)
public:
    void Start() override { Setup(); }

    // Finds the runner among the parents and copies its follower and containers.
    virtual void Setup();

    Engine::Ref<Engine::SplineFollower> m_SplineController;
    Engine::Ref<Runner> m_Runner;
    Engine::Ref<Engine::GameObject> m_MovementContainer;
    Engine::Ref<Engine::GameObject> m_RotationContainer;
};

}  // namespace Corvane::Game
