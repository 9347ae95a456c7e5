#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Routine.h"

namespace Corvane::Core::LevelLoop {

// What a level-loop state does; the concrete actions are configuration assets of their own.
class StateAction : public Engine::Asset {
public:
    // Does the state's work and finishes when the state is done.
    virtual Engine::Routine Action() = 0;
    // Back to the starting arrangement, state links it owns included.
    virtual void Reset() = 0;
};

}  // namespace Corvane::Core::LevelLoop
