#pragma once
#include "engine/core/Math.h"
#include "engine/input/TouchInput.h"
#include "game/runner/BaseMovementSystem.h"
#include <vector>

namespace Corvane::Game {

// Forward movement with steering: a finger dragged sideways moves the target of the movement
// container within the limits, the container follows it by a fixed fraction each frame while the
// runner moves, and the rotation container tilts against the drag.
class HorizontalMovementSystem : public BaseMovementSystem {
    VR_COMPONENT(HorizontalMovementSystem)
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGesture(const std::vector<Engine::Finger>& fingers);
    void OnFingerUp(const Engine::Finger& finger);
    void Move();
    void Rotate();

    // Read and written through to the remote tuning.
    static float m_HorizontalMoveSpeed();
    static void m_HorizontalMoveSpeed(float value);
    static float m_HorizontalSmoothing();
    static void m_HorizontalSmoothing(float value);
    static Engine::Vec2 m_HorizontalLimits();
    static void m_HorizontalLimits(Engine::Vec2 value);
    static bool m_RotateActive();
    static void m_RotateActive(bool value);
    static float m_RotateSpeed();
    static void m_RotateSpeed(float value);
    static float m_MaxRotateAngle();
    static void m_MaxRotateAngle(float value);

    // The local x the movement container heads for.
    float HorizontalPos = 0;
    // The latest sideways finger movement in screen pixels, 0 with no finger down; it sets the tilt.
    float RotationY = 0;

private:
    int m_GestureListener = 0;
    int m_FingerUpListener = 0;
};

}  // namespace Corvane::Game
