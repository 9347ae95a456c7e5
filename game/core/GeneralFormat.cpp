#include "game/core/GeneralFormat.h"
#include <cstdio>

namespace Corvane::Core::Data {

std::string GeneralFormat::Apply(float value, int significantDigits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*G", significantDigits, static_cast<double>(value));
    std::string text(buffer);
    // "-0" reads as "0", as a float's general form writes it.
    return text == "-0" ? "0" : text;
}

}  // namespace Corvane::Core::Data
