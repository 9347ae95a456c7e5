#pragma once
#include "game/core/StateAction.h"
#include <cstdint>

namespace Corvane::LevelLoop {

// The state after "LevelComplete": reports the completed level, advances the level index and the loop
// count, and banks the level's coins.
class ActionNextLevel : public Core::LevelLoop::StateAction {
    VR_ASSET(ActionNextLevel)
public:
    Engine::Routine Action() override;
    void Reset() override {}

    // The loop count once index `_index` is reached, with `_origins` origin levels and the loop part
    // starting at the one-based `_loopStart`: 1 at the first multiple of _origins, then k + 1 at each
    // multiple of (k + 1) * _origins - _loopStart + 1.
    static int32_t NextLoopCount(int32_t _index, int32_t _origins, int32_t _loopStart, int32_t _count);
};

}  // namespace Corvane::LevelLoop
