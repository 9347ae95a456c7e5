#pragma once
#include <cstdint>

namespace Engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 0.333f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Game-time comparisons allow this much, so steps of 1/60 s land on round times.
inline constexpr double kTimeEpsilon = 1e-6;

// Game time is the only clock the game reads.
class Time {
public:
    // The frame's game time; inside the fixed step (FixedUpdate, the physics step and its hooks,
    // routines waiting for a fixed step) the fixed step's.
    static float deltaTime() { return s.deltaTime; }
    static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
    static float time() { return static_cast<float>(s.time); }
    static double timeAsDouble() { return s.time; }
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    static double unscaledTimeAsDouble() { return s.unscaledTime; }
    static float fixedTime() { return static_cast<float>(s.fixedTime); }
    static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static float timeScale() { return s.timeScale; }
    static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    static float maximumDeltaTime() { return s.maximumDeltaTime; }
    static uint64_t frameCount() { return s.frameCount; }
    static bool inFixedTimeStep() { return s.inFixedStep; }

private:
    friend class Runtime;
    static inline TimeState s;
};

}  // namespace Engine
