/*
 * Composes a reward panel's text from its type, value and title.
 */
#include "game/simulation/SimulationRewardText.h"
#include "game/core/GeneralFormat.h"

namespace Corvane::Game {

std::string SimulationRewardText::Panel(SimulationRewardType type, float value, const std::string& title) {
    const std::string number = Core::Data::GeneralFormat::Apply(value);
    switch (type) {
        case SimulationRewardType::Capacity:
        case SimulationRewardType::FireRate:
        case SimulationRewardType::Range: return "+" + number + " " + title;
        case SimulationRewardType::Double:
        case SimulationRewardType::Triple: return title;
        case SimulationRewardType::Buff: return title + " +" + number;
    }
    // Reached only by a value outside the enum, such as one cast from a bad number; it shows the
    // bare title.
    return title;
}

}  // namespace Corvane::Game
