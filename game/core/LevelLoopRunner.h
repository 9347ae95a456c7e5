#pragma once
#include "engine/core/Routine.h"
#include "game/core/LevelLoopHost.h"

namespace Corvane::Core::LevelLoop {

// The protocol by which the ring of states is walked: for each state, wait its start delay, raise
// "<name>Start", run its action, wait its end delay, raise "<name>End", then move to its next state.
// Each event carries {"levelindex": the host's index at that moment}. All waits are scaled game time;
// a delay of zero or less takes no frame. The loop stops when the host is not ready or a state has
// no successor.
class LevelLoopRunner {
public:
    // Run as a routine of the host component, which must outlive it.
    static Engine::Routine Run(LevelLoopHost& host);

private:
    static void Raise(const State& state, const char* suffix, const LevelLoopHost& host);
};

}  // namespace Corvane::Core::LevelLoop
