/*
 * Turns level events into changes of the runner's movement, weapons, state and camera. Enabling
 * subscribes the handlers and disabling removes them; in between, play start sets the runner
 * moving, the simulation events halt and resume it while hiding and showing the weapons, and the
 * finish switches state and camera. The follower, the movement and jump systems and the shooter
 * are tested for null before use, so a runner lacking one skips that step. The lift arcs write
 * m_AnimState too, so it can change during a jump without a call here.
 */
#include "game/runner/Runner.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"
#include "game/core/Utilities.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/LevelManager.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(Runner);
VR_REGISTER_METHOD(Runner, StartMove);
VR_REGISTER_METHOD(Runner, StopIdle);
VR_REGISTER_METHOD(Runner, Die);
VR_REGISTER_METHOD(Runner, Win);
VR_REGISTER_METHOD(Runner, JumpBack);
VR_REGISTER_METHOD(Runner, UpdateSplineSettings);

using Managers::EventManager;

namespace {
constexpr const char* kPlayStart = "PlayStart";
constexpr const char* kPlayEnd = "PlayEnd";
constexpr const char* kSimulationEnter = "SimulationEnter";
constexpr const char* kSimulationExit = "SimulationExit";
constexpr const char* kOnFinish = "OnFinish";
// Covers both the backward run and the pause in shooting, since one delayed call ends them
// together.
constexpr float kJumpBackSeconds = 1;

bool IsPlaying() {
    const Managers::GameManager* game = Managers::GameManager::Instance();
    return game && game->m_State == Managers::GameManager::State::Playing;
}
}  // namespace

void Runner::Reflect(Engine::Reflector& r) {
    r.Field("m_State", m_State);
    r.Field("m_AnimState", m_AnimState);
    r.Field("m_OffsetY", m_OffsetY);
    r.Field("m_SplineController", m_SplineController);
    r.Field("m_MovementContainer", m_MovementContainer);
    r.Field("m_RotationContainer", m_RotationContainer);
    r.Field("m_VCamStart", m_VCamStart);
    r.Field("m_VCamShooter", m_VCamShooter);
    r.Field("m_VCamFinish", m_VCamFinish);
    r.Field("m_RunnerShooterController", m_RunnerShooterController);
    r.Field("m_MovementSystem", m_MovementSystem);
    r.Field("m_SpeedSystem", m_SpeedSystem);
    r.Field("m_JumpSystem", m_JumpSystem);
    r.Field("m_FlySystem", m_FlySystem);
}

void Runner::OnEnable() {
    // The weapons sit in the character's hand, a template of their own the runner's file cannot name.
    if (!m_RunnerShooterController)
        m_RunnerShooterController = gameObject()->GetComponentInChildren<RunnerShooterController>(true);
    // With no event manager at this moment nothing is subscribed, and only the next enabling tries
    // again.
    if (EventManager::Instance()) {
        EventManager::StartListening(kPlayStart, {this, &Runner::OnPlayStart});
        EventManager::StartListening(kPlayEnd, {this, &Runner::OnPlayEnd});
        EventManager::StartListening(kSimulationEnter, {this, &Runner::OnSimulationEnter});
        EventManager::StartListening(kSimulationExit, {this, &Runner::OnSimulationExit});
        EventManager::StartListening(kOnFinish, {this, &Runner::OnFinish});
    }
    // Enabling puts the runner in the Shooter state whatever m_State held before, a value loaded
    // through Reflect included.
    m_State = State::Shooter;
    ShowWeapons();
}

void Runner::OnDisable() {
    if (!EventManager::Instance()) return;
    // Each name and handler pair repeats one from OnEnable; an event added there needs its line
    // here too.
    EventManager::StopListening(kPlayStart, {this, &Runner::OnPlayStart});
    EventManager::StopListening(kPlayEnd, {this, &Runner::OnPlayEnd});
    EventManager::StopListening(kSimulationEnter, {this, &Runner::OnSimulationEnter});
    EventManager::StopListening(kSimulationExit, {this, &Runner::OnSimulationExit});
    EventManager::StopListening(kOnFinish, {this, &Runner::OnFinish});
}

void Runner::Start() { SelectCamera(m_VCamStart.Get()); }

// The S key freezes the runner on the path and lets it go again, in every build.
void Runner::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key::S)) return;
    if (Engine::SplineFollower* follower = m_SplineController.Get()) follower->SetEnabled(!follower->enabled());
}

void Runner::StartMove() {
    StartMovementSystem();
    m_AnimState = AnimationState::Running;
}

// StopIdle, Die and Win all end here and differ only in the animation state they leave. m_State is
// not touched.
void Runner::StopMove(AnimationState animationState) {
    StopMovementSystem();
    m_AnimState = animationState;
}

void Runner::StopIdle() { StopMove(AnimationState::Idle); }
void Runner::Die() { StopMove(AnimationState::Death); }
void Runner::Win() { StopMove(AnimationState::Dance); }
void Runner::ChangeAnimation(AnimationState state) { m_AnimState = state; }

// Finish leaves the weapons as they are. Unlike the simulation handlers, this neither stops nor
// starts movement.
void Runner::SetState(State state) {
    m_State = state;
    if (state == State::Simulation) HideWeapons();
    else if (state == State::Shooter) ShowWeapons();
}

void Runner::JumpBack() {
    // Outside Playing, or with no game manager, the whole knock-back is dropped: no jump, no turn
    // and no pause in shooting.
    if (!IsPlaying()) return;
    if (Engine::SplineFollower* follower = m_SplineController.Get())
        follower->SetDirection(Engine::SplineDirection::Backward);
    // The jump runs as its own routine with the system's stored height and duration, so its end is
    // not tied to the knock-back's. With m_JumpDuration at 2, the runner turns forward again after
    // one second while still in the air.
    if (JumpSystem* jump = m_JumpSystem.Get()) jump->Jump();
    RunnerShooterController* shooter = m_RunnerShooterController.Get();
    if (shooter) shooter->m_AllowShoot = false;
    // The delayed call holds references instead of this or raw pointers and looks both up again,
    // because either object may be gone a second later.
    Engine::Ref<RunnerShooterController> shooterRef(shooter);
    Engine::Ref<Engine::SplineFollower> followerRef(m_SplineController);
    Core::Utilities::Utilities::DelayedCall(kJumpBackSeconds, [shooterRef, followerRef] {
        if (RunnerShooterController* s = shooterRef.Get()) s->m_AllowShoot = true;
        if (Engine::SplineFollower* f = followerRef.Get()) f->SetDirection(Engine::SplineDirection::Forward);
    });
}

// Changing m_OffsetY does nothing by itself in this class; the follower receives it, as its offset
// radius, only through this call.
void Runner::UpdateSplineSettings() {
    if (Engine::SplineFollower* follower = m_SplineController.Get()) follower->SetOffsetRadius(m_OffsetY);
}

void Runner::OnPlayStart(const Managers::EventPayload*) {
    StartMove();
    SelectCamera(m_VCamShooter.Get());
}

void Runner::OnPlayEnd(const Managers::EventPayload*) { StopIdle(); }

void Runner::OnSimulationEnter(const Managers::EventPayload*) {
    // Calls the movement system directly instead of StopMove, so the animation state stays as it
    // was. OnSimulationExit likewise restarts movement without setting Running.
    StopMovementSystem();
    m_State = State::Simulation;
    HideWeapons();
}

void Runner::OnSimulationExit(const Managers::EventPayload*) {
    StartMovementSystem();
    m_State = State::Shooter;
    ShowWeapons();
    SelectCamera(m_VCamShooter.Get());
}

// Movement, weapons and animation state are left alone here; StopIdle, Die or Win bring the runner
// to a halt.
void Runner::OnFinish(const Managers::EventPayload*) {
    m_State = State::Finish;
    SelectCamera(m_VCamFinish.Get());
}

void Runner::SelectCamera(Engine::VirtualCamera* camera) const {
    // A null camera is passed on as it is; only a missing level manager prevents the call.
    if (Managers::LevelManager* level = Managers::LevelManager::Instance()) level->SelectCamera(camera, 0);
}

// A runner built without weapons (a bare test level) still runs; so does one without a movement system.
void Runner::ShowWeapons() const {
    if (RunnerShooterController* shooter = m_RunnerShooterController.Get()) shooter->Show();
}

void Runner::HideWeapons() const {
    if (RunnerShooterController* shooter = m_RunnerShooterController.Get()) shooter->Hide();
}

void Runner::StartMovementSystem() const {
    if (BaseMovementSystem* movement = m_MovementSystem.Get()) movement->StartMove();
}

void Runner::StopMovementSystem() const {
    if (BaseMovementSystem* movement = m_MovementSystem.Get()) movement->StopMove();
}

}  // namespace Corvane::Game
