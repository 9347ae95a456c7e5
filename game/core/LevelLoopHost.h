#pragma once
#include <cstdint>

namespace Corvane::Core::LevelLoop {

class State;

// What the level loop reads and writes on the component that drives it (the game manager).
class LevelLoopHost {
public:
    virtual ~LevelLoopHost() = default;
    // Read before each state; false stops the loop.
    virtual bool IsLoopReady() const = 0;
    // The zero-based level index the state events carry.
    virtual int32_t LevelIndex() const = 0;
    virtual State* CurrentLevelState() const = 0;
    virtual void SetCurrentLevelState(State* state) = 0;
};

}  // namespace Corvane::Core::LevelLoop
