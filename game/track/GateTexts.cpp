#include "game/track/GateTexts.h"
#include "game/core/GeneralFormat.h"

namespace Corvane::Game {

std::string GateTexts::GetOperation(float value) { return value > 0 ? "+" : ""; }

std::string GateTexts::Signed(float value, float shown, int digits) { return GetOperation(value) + Number(shown, digits); }

// A value that reached zero from below still reads as a bare 0.
std::string GateTexts::Number(float value, int digits) {
    return Core::Data::GeneralFormat::Apply(value == 0 ? 0.0f : value, digits);
}

}  // namespace Corvane::Game
