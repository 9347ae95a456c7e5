#pragma once
// Times one fixed step in this thread's CPU time: its fixed update opens the step (create it before
// everything else, so it is listed first); its routine closes it once the routines that wait for the
// step's end run.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ThreadClock.h"

class StepClock : public Engine::Component {
    VR_COMPONENT(StepClock)
public:
    void Start() override { StartRoutine(CloseSteps()); }
    void FixedUpdate() override { m_Open = ThreadSeconds(); }
    double lastSeconds = 0;

private:
    Engine::Routine CloseSteps() {
        for (;;) {
            co_await Engine::Wait::FixedStep();
            lastSeconds = ThreadSeconds() - m_Open;
        }
    }
    double m_Open = 0;
};
