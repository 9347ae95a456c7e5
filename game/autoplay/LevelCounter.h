#pragma once
#include "engine/core/Module.h"
#include <cstdint>
#include <optional>

namespace Corvane::Game {

// Reports every level completed or failed and, with --levels N, quits (saving) once N levels are
// completed. A level counts once the game has moved on to the next one and banked its coins.
class LevelCounter final : public Engine::Module {
public:
    LevelCounter();
    LevelCounter(bool report, std::optional<uint64_t> limit);
    void AfterLateUpdate() override;

private:
    bool m_Report;
    std::optional<uint64_t> m_Limit;
    uint64_t m_Completed = 0;
    std::optional<int32_t> m_LevelIndex;
    bool m_WasFailed = false;
};

}  // namespace Corvane::Game
