/*
 * Turns finger drags into sideways movement and tilt of the runner. OnGesture stores a target x in
 * HorizontalPos and the latest drag in RotationY; while the system is active, Update eases the
 * movement container towards the first in Move and tilts the rotation container by the second in
 * Rotate. The tuning values are fetched from RunnerTuning at each use, so a change there counts in
 * the middle of a run.
 */
#include "game/runner/HorizontalMovementSystem.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/RunnerTuning.h"
#include <algorithm>
#include <cmath>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(HorizontalMovementSystem);

namespace {
// Screen pixels of finger movement to units of sideways movement, at a move speed of 1.
constexpr float kPixelsToUnits = 0.01f;

// The signed step from `from` to `to` along the shorter way round, in degrees.
float ShortestArc(float from, float to) {
    float d = to - from;
    // Taking off whole turns brings the difference into 0 to 360, negative ones included because
    // floor rounds down: from 350 to 10, d is -340, the floor is -1 and d becomes 20.
    d = std::clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
    // Beyond half a turn the other way is shorter: from 10 to 350, 340 becomes -20. Exactly 180
    // stays positive.
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace

void HorizontalMovementSystem::Reflect(Engine::Reflector& r) {
    BaseMovementSystem::Reflect(r);
    r.Field("HorizontalPos", HorizontalPos);
    r.Field("RotationY", RotationY);
}

float HorizontalMovementSystem::m_HorizontalMoveSpeed() { return RunnerTuning().m_RunnerHorizontalMoveSpeed; }
void HorizontalMovementSystem::m_HorizontalMoveSpeed(float value) { RunnerTuning().m_RunnerHorizontalMoveSpeed = value; }
float HorizontalMovementSystem::m_HorizontalSmoothing() { return RunnerTuning().m_RunnerHorizontalSmoothing; }
void HorizontalMovementSystem::m_HorizontalSmoothing(float value) { RunnerTuning().m_RunnerHorizontalSmoothing = value; }
Engine::Vec2 HorizontalMovementSystem::m_HorizontalLimits() { return RunnerTuning().m_RunnerHorizontalLimits; }
void HorizontalMovementSystem::m_HorizontalLimits(Engine::Vec2 value) { RunnerTuning().m_RunnerHorizontalLimits = value; }
bool HorizontalMovementSystem::m_RotateActive() { return RunnerTuning().m_RunnerRotateActive; }
void HorizontalMovementSystem::m_RotateActive(bool value) { RunnerTuning().m_RunnerRotateActive = value; }
float HorizontalMovementSystem::m_RotateSpeed() { return RunnerTuning().m_RunnerRotateSpeed; }
void HorizontalMovementSystem::m_RotateSpeed(float value) { RunnerTuning().m_RunnerRotateSpeed = value; }
float HorizontalMovementSystem::m_MaxRotateAngle() { return RunnerTuning().m_RunnerRotateAngle; }
void HorizontalMovementSystem::m_MaxRotateAngle(float value) { RunnerTuning().m_RunnerRotateAngle = value; }

void HorizontalMovementSystem::OnEnable() {
    // The handles are kept so that OnDisable can remove these same listeners; the lambdas capture
    // this and must not be called once the component is gone.
    m_GestureListener = Engine::TouchInput::OnGesture().Add(
        [this](const std::vector<Engine::Finger>& fingers) { OnGesture(fingers); });
    m_FingerUpListener = Engine::TouchInput::OnFingerUp().Add([this](const Engine::Finger& finger) { OnFingerUp(finger); });
}

void HorizontalMovementSystem::OnDisable() {
    Engine::TouchInput::OnGesture().Remove(m_GestureListener);
    Engine::TouchInput::OnFingerUp().Remove(m_FingerUpListener);
}

// Steering follows the finger whether or not the runner moves: the container catches up once it does.
void HorizontalMovementSystem::OnGesture(const std::vector<Engine::Finger>& fingers) {
    if (fingers.empty()) return;
    // Only the first finger steers; further ones are ignored.
    const float moved = fingers.front().screenDelta.x;
    const Engine::Vec2 limits = m_HorizontalLimits();
    // At a move speed of 2, a drag of 50 pixels shifts the target by 2 × 0.01 × 50 = 1 unit.
    HorizontalPos += m_HorizontalMoveSpeed() * kPixelsToUnits * moved;
    // The stored target itself is limited, x being the lower bound and y the upper. With limits -3
    // and 3, a target of 3.4 is kept as 3, so a drag back takes effect at once.
    HorizontalPos = HorizontalPos < limits.x ? limits.x : HorizontalPos > limits.y ? limits.y : HorizontalPos;
    if (m_RotateActive()) RotationY = moved;
}

void HorizontalMovementSystem::OnFingerUp(const Engine::Finger&) { RotationY = 0; }

void HorizontalMovementSystem::Update() {
    if (!m_Active) return;
    Move();
    if (m_RotateActive()) Rotate();
    // Levels the tilt target when no finger is down, even if OnFingerUp was not called. Coming
    // after Rotate, it counts from the next frame.
    if (Engine::TouchInput::FingerCount() == 0) RotationY = 0;
}

void HorizontalMovementSystem::Move() {
    Engine::GameObject* container = m_MovementContainer.Get();
    if (!container) return;
    Engine::Transform& t = *container->transform();
    Engine::Vec3 p = t.localPosition();
    // Covers a share of the distance left: with a smoothing of 0.1 and a target of 2, x goes from
    // 0 to 0.2, then to 0.38.
    p.x += (HorizontalPos - p.x) * std::clamp(m_HorizontalSmoothing(), 0.0f, 1.0f);
    t.SetLocalPosition(p);
}

// Dragging right tilts to the negative angle.
void HorizontalMovementSystem::Rotate() {
    Engine::GameObject* container = m_RotationContainer.Get();
    if (!container) return;
    Engine::Transform& t = *container->transform();
    Engine::Vec3 euler = t.localEulerAngles();
    const float angle = m_MaxRotateAngle();
    // Only the sign of the drag counts, so a short and a long drag tilt to the same angle.
    const float target = RotationY < 0 ? angle : RotationY > 0 ? -angle : 0.0f;
    // Held to 1 at most, so a long frame reaches the target angle without swinging past it.
    const float step = std::clamp(m_RotateSpeed() * Engine::Time::deltaTime(), 0.0f, 1.0f);
    // The angle may wrap between frames, so a plain difference could turn the long way: from 350
    // to 15 the step follows 25 degrees, not -335.
    euler.z += ShortestArc(euler.z, target) * step;
    t.SetLocalEulerAngles(euler);
}

}  // namespace Corvane::Game
