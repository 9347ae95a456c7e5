#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

namespace Corvane::Game {

class Runner;

// The runner's forward movement: the follower runs at the remotely tuned speed while active and
// stands still otherwise.
class BaseMovementSystem : public Engine::Component {
    VR_COMPONENT(BaseMovementSystem)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override { Setup(); }

    // Inactive, the runner's parts copied, the follower stopped.
    virtual void Setup();
    virtual void StartMove();
    virtual void StopMove();

    // Read and written through to the remote tuning, so a change there counts at the next start.
    static float m_MoveSpeed();
    static void m_MoveSpeed(float value);

    bool m_Active = false;
    Engine::Ref<Engine::SplineFollower> m_SplineController;
    Engine::Ref<Engine::GameObject> m_MovementContainer;
    Engine::Ref<Engine::GameObject> m_RotationContainer;
    Engine::Ref<Runner> m_Runner;
};

}  // namespace Corvane::Game
