/*
 * Checks the lateral aim chosen for a list of sights, a current position and the road's limits,
 * through a table of cases with an accepted range each, so that tuning may shift the exact aim.
 */
#include "game/autoplay/SteeringAim.h"
#include <gtest/gtest.h>

using Corvane::Game::ChooseLateral;
using Corvane::Game::Sight;

namespace {

TEST(SteeringAim, HeadsForWhatIsWorthTakingAndAwayFromWhatHurts) {
    const Engine::Vec2 limits{-4, 4};
    struct Case {
        const char* what;
        // A sight reads distance ahead, lateral position, worth: {5, -3, 0.5f} is 5 ahead at -3,
        // and wins over the equal one 30 ahead at 3.
        std::vector<Sight> ahead;
        float current;
        float low, high;  // where the aim must land
    } cases[] = {
        {"nothing ahead: stays", {}, 1.0f, 1.0f, 1.0f},
        {"a good gate on the right", {{20, 2.5f, 1.5f}}, 0, 2.25f, 2.75f},
        {"of a good and a bad gate, the good one", {{20, -2, -1}, {20, 2, 1.5f}}, -2, 1.75f, 2.25f},
        {"an obstacle straight ahead: steps aside", {{10, 0, -2}}, 0, -4, -1.5f},
        {"an obstacle past the limit", {{10, 0, -2}}, 3.9f, 1.5f, 4},
        {"the nearer of two equal pick-ups", {{5, -3, 0.5f}, {30, 3, 0.5f}}, 0, -3.25f, -2.75f},
        {"a gate half beyond the road's edge: the edge", {{15, 5, 1.5f}}, 0, 4, 4},
    };
    for (const Case& c : cases) {
        const float aim = ChooseLateral(c.ahead, c.current, limits);
        EXPECT_GE(aim, c.low) << c.what;
        EXPECT_LE(aim, c.high) << c.what;
    }
}

}  // namespace
