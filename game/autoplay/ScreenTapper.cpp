#include "game/autoplay/ScreenTapper.h"
#include "engine/input/InputScript.h"
#include <utility>

namespace Corvane::Game {

namespace {
struct Button {
    const char* label;
    double minDelay, maxDelay;  // seconds between seeing the button and tapping it
};
// In order of preference where two show at once.
constexpr Button kButtons[] = {
    {"TAP TO PLAY", 0.2, 0.6}, {"RESTART", 0.2, 0.6}, {"CLAIM", 0.3, 2.5}, {"NEXT", 0.2, 0.6}};

std::optional<std::pair<const Button*, Engine::Vec2>> Shown() {
    for (const Button& b : kButtons) {
        Engine::ScriptTarget target;
        target.text = b.label;
        if (auto at = Engine::LocateTarget(target)) return std::pair{&b, *at};
    }
    return std::nullopt;
}
}  // namespace

std::optional<Engine::Vec2> ScreenTapper::Next(double now, std::mt19937_64& random) {
    const auto shown = Shown();
    if (!shown) {
        m_Seen.clear();
        return std::nullopt;
    }
    const Button& button = *shown->first;
    if (m_Seen != button.label) {
        m_Seen = button.label;
        m_TapAt = now + std::uniform_real_distribution<double>(button.minDelay, button.maxDelay)(random);
    }
    if (now < m_TapAt) return std::nullopt;
    // A button that stays (still fading in, say) is tapped again a little later.
    m_TapAt = now + std::uniform_real_distribution<double>(button.minDelay, button.maxDelay)(random);
    return shown->second;
}

}  // namespace Corvane::Game
