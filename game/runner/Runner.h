#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/core/EventPayload.h"
#include "game/runner/BaseMovementSystem.h"
#include "game/runner/FlySystem.h"
#include "game/runner/JumpSystem.h"
#include "game/runner/SpeedSystem.h"
#include "game/shooting/RunnerShooterController.h"
#include <cstdint>

namespace Corvane::Game {

// The player's character. It does not move by itself: a spline follower carries its root, the
// movement systems slide and tilt its two child containers, the jump and fly systems lift them, and
// the shooter controller on another child carries the weapons. The runner ties them to the level loop.
class Runner : public Engine::Component {
    VR_COMPONENT(Runner)
public:
    enum class State : int32_t { Shooter = 0, Simulation = 1, Finish = 2 };
    enum class AnimationState : int32_t {
        Idle = 0,
        Walking = 1,
        Running = 2,
        Death = 3,
        Jumping = 4,
        Flying = 5,
        Falling = 6,
        Landing = 7,
        Dance = 8,
    };

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void StartMove();
    void StopMove(AnimationState animationState);
    void StopIdle();
    void Die();
    void Win();
    void ChangeAnimation(AnimationState state);
    void SetState(State state);
    // The knock-back of an obstacle: a second backward along the path, with a jump and no shooting.
    void JumpBack();
    void UpdateSplineSettings();

    State m_State = State::Shooter;
    AnimationState m_AnimState = AnimationState::Idle;
    float m_OffsetY = 0;
    Engine::Ref<Engine::SplineFollower> m_SplineController;
    Engine::Ref<Engine::GameObject> m_MovementContainer;
    Engine::Ref<Engine::GameObject> m_RotationContainer;
    Engine::Ref<Engine::VirtualCamera> m_VCamStart;
    Engine::Ref<Engine::VirtualCamera> m_VCamShooter;
    Engine::Ref<Engine::VirtualCamera> m_VCamFinish;
    Engine::Ref<RunnerShooterController> m_RunnerShooterController;
    Engine::Ref<BaseMovementSystem> m_MovementSystem;
    Engine::Ref<SpeedSystem> m_SpeedSystem;
    Engine::Ref<JumpSystem> m_JumpSystem;
    Engine::Ref<FlySystem> m_FlySystem;

private:
    void OnPlayStart(const Managers::EventPayload* _params);
    void OnPlayEnd(const Managers::EventPayload* _params);
    void OnSimulationEnter(const Managers::EventPayload* _params);
    void OnSimulationExit(const Managers::EventPayload* _params);
    void OnFinish(const Managers::EventPayload* _params);

    void SelectCamera(Engine::VirtualCamera* camera) const;
    void ShowWeapons() const;
    void HideWeapons() const;
    void StartMovementSystem() const;
    void StopMovementSystem() const;
};

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::Runner::State, VR_ENUM_VALUE(Shooter), VR_ENUM_VALUE(Simulation), VR_ENUM_VALUE(Finish));
VR_ENUM(Corvane::Game::Runner::AnimationState, VR_ENUM_VALUE(Idle), VR_ENUM_VALUE(Walking), VR_ENUM_VALUE(Running),
        VR_ENUM_VALUE(Death), VR_ENUM_VALUE(Jumping), VR_ENUM_VALUE(Flying), VR_ENUM_VALUE(Falling),
        VR_ENUM_VALUE(Landing), VR_ENUM_VALUE(Dance));
