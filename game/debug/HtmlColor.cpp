/*
 * Turns hexadecimal colour text into a colour with channels from 0 to 1, giving up on the whole
 * text at the first thing that doesn't fit.
 */
#include "game/debug/HtmlColor.h"
#include <cctype>

namespace Corvane::Debug {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}
}  // namespace

std::optional<Engine::Color> ParseHtmlColor(const std::string& text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1, so the forms without an alpha part come out opaque.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < channels; ++i) {
        // The short form reads one digit twice: 8 becomes 8 * 16 + 8 = 136, the same as 88.
        const int hi = HexDigit(digits[shortForm ? i : 2 * i]);
        const int lo = HexDigit(digits[shortForm ? i : 2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Engine::Color{c[0], c[1], c[2], c[3]};
}

}  // namespace Corvane::Debug
