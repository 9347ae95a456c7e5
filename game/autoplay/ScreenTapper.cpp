#include "game/autoplay/ScreenTapper.h"
#include "engine/input/InputScript.h"
#include "game/autoplay/UpgradeShelf.h"
#include "game/core/FindObjectOfType.h"
#include "game/ui/ChanceMeter.h"
#include <vector>

namespace Corvane::Game {

namespace {
// The chance meter's claim stops the swinging indicator; once it stands there is nothing left to
// claim, however long the button stays, and a tap before it swings is lost.
bool MeterSwings() {
    const UI::ChanceMeter* meter = Core::Utilities::FindObjectOfType<UI::ChanceMeter>();
    return meter && meter->m_IsWorking;
}

struct Button {
    const char* label;
    double minDelay, maxDelay;  // seconds between seeing the button and tapping it
    bool (*offered)() = nullptr;  // when shown, whether tapping it still does anything
};
// In order of preference where two show at once.
constexpr Button kButtons[] = {
    {"TAP TO PLAY", 0.2, 0.6}, {"RESTART", 0.2, 0.6}, {"CLAIM", 0.3, 2.5, MeterSwings}, {"NEXT", 0.2, 0.6}};
const Button& kTapToPlay = kButtons[0];
// Before the run starts, the coins go on upgrades while they buy one.
constexpr Button kUpgrade{"an upgrade", 0.3, 0.9};

// What the screen offers and where to tap for it (for an upgrade, each button to choose from).
struct Offer {
    const Button* button;
    std::vector<Engine::Vec2> places;
};

std::optional<Offer> Shown() {
    for (const Button& b : kButtons) {
        Engine::ScriptTarget target;
        target.text = b.label;
        const auto at = Engine::LocateTarget(target);
        if (!at || (b.offered && !b.offered())) continue;
        if (&b == &kTapToPlay)
            if (auto upgrades = AffordableUpgrades(); !upgrades.empty()) return Offer{&kUpgrade, std::move(upgrades)};
        return Offer{&b, {*at}};
    }
    return std::nullopt;
}

double Delay(const Button& button, std::mt19937_64& random) {
    return std::uniform_real_distribution<double>(button.minDelay, button.maxDelay)(random);
}
}  // namespace

std::optional<Engine::Vec2> ScreenTapper::Next(double now, std::mt19937_64& random) {
    const auto shown = Shown();
    if (!shown) {
        m_Seen.clear();
        return std::nullopt;
    }
    const Button& button = *shown->button;
    if (m_Seen != button.label) {
        m_Seen = button.label;
        m_TapAt = now + Delay(button, random);
    }
    if (now < m_TapAt) return std::nullopt;
    // A button that stays (still fading in, or an upgrade the coins buy again) is tapped again a little later.
    m_TapAt = now + Delay(button, random);
    const auto& places = shown->places;
    return places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(random)];
}

}  // namespace Corvane::Game
