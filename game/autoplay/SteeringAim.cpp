#include "game/autoplay/SteeringAim.h"
#include <algorithm>
#include <cmath>

namespace Corvane::Game {

namespace {
constexpr float kLaneStep = 0.25f;
constexpr float kReach = 1.5f;     // how far to the side a track object still catches the runner
constexpr float kNearness = 10;    // path units over which an object's pull halves
constexpr float kStayBonus = 0.02f;  // per unit of sideways travel, so the bot does not wander

float LaneWorth(const std::vector<Sight>& ahead, float lane) {
    float worth = 0;
    for (const Sight& s : ahead) {
        const float overlap = std::max(0.0f, 1 - std::abs(lane - s.lateral) / kReach);
        worth += s.worth * overlap / (1 + s.ahead / kNearness);
    }
    return worth;
}
}  // namespace

float ChooseLateral(const std::vector<Sight>& ahead, float current, Engine::Vec2 limits) {
    float best = std::clamp(current, limits.x, limits.y);
    float bestWorth = LaneWorth(ahead, best);
    for (float lane = limits.x; lane <= limits.y + 1e-4f; lane += kLaneStep) {
        const float worth = LaneWorth(ahead, lane) - kStayBonus * std::abs(lane - current);
        if (worth > bestWorth + 1e-4f) {
            best = lane;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace Corvane::Game
