#pragma once
#include "engine/core/Math.h"
#include <optional>
#include <string>

namespace Corvane::Debug {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits; nothing for any other text.
std::optional<Engine::Color> ParseHtmlColor(const std::string& text);

}  // namespace Corvane::Debug
