#pragma once
#include "game/simulation/SimulationRewardType.h"
#include <string>

namespace Corvane::Game {

// The words on a reward panel: "+2 SLOT" for counted rewards, the title alone for a wider volley,
// "BUFF +3" for a buff level.
class SimulationRewardText {
public:
    static std::string Panel(SimulationRewardType type, float value, const std::string& title);
};

}  // namespace Corvane::Game
