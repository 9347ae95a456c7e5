#pragma once
// Times one fixed step: its fixed update opens the step (create it before everything else, so it is
// listed first); its routine closes it once the routines that wait for the step's end run.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include <chrono>

class StepClock : public Engine::Component {
    VR_COMPONENT(StepClock)
public:
    using Clock = std::chrono::steady_clock;
    void Start() override { StartRoutine(CloseSteps()); }
    void FixedUpdate() override { m_Open = Clock::now(); }
    double lastSeconds = 0;

private:
    Engine::Routine CloseSteps() {
        for (;;) {
            co_await Engine::Wait::FixedStep();
            lastSeconds = std::chrono::duration<double>(Clock::now() - m_Open).count();
        }
    }
    Clock::time_point m_Open;
};
