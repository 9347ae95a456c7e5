/*
 * Turns a float into text by working on its decimal digits rather than on the binary value.
 * SevenDigits takes the magnitude to seven significant digits plus a point position, Round cuts
 * that to the decimals the pattern allows, and Apply spells out both sides of the point, strips
 * needless zeros and adds the sign. The sign is kept out of the digits, so rounding works alike
 * for negative and positive numbers.
 */
#include "game/core/NumberPattern.h"
#include <charconv>
#include <cmath>

namespace Corvane::Core::Data {

namespace {
constexpr int kSignificantDigits = 7;

// Decimal digits with the position of the point: digits "125", point 1 is 1.25.
struct Digits {
    std::string digits;
    int point = 0;
};

// Splits the scientific form: 1.25 is written "1.250000e+00", giving digits "1250000" and point 1,
// while 0.05 gives "5000000" and point -1.
Digits SevenDigits(float magnitude) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1).ptr;
    const std::string_view written(text, static_cast<size_t>(end - text));
    Digits d;
    const size_t e = written.find('e');
    for (char c : written.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exponent = 0;
    const std::string_view exp = written.substr(e + 1);
    // from_chars rejects a leading plus, so it is stepped over; a minus is parsed as usual.
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
    d.point = exponent + 1;
    return d;
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void Round(Digits& d, int decimals) {
    // Index of the first digit to drop. Below zero, even that digit lies past the leading one, so
    // the number rounds to nothing.
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    // A carry runs left through nines: 9.96 to one decimal keeps "99", which becomes "00", then
    // "100" with point 2, that is 10.0.
    for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<size_t>(i)];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

// Positions outside the stored digits read as zero, which fills 12345678 out to "12345680" and
// supplies the zero after the point in 0.05.
char DigitAt(const Digits& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}
}  // namespace

std::string NumberPattern::Apply(float value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const bool integerDigit = !pattern.empty() && pattern.front() == '0';
    const size_t dot = pattern.find('.');
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);

    Digits d = SevenDigits(std::fabs(value));
    Round(d, decimals);
    std::string whole, fraction;
    for (int i = 0; i < d.point; ++i) whole.push_back(DigitAt(d, i));
    for (int i = d.point; i < d.point + decimals; ++i) fraction.push_back(DigitAt(d, i));
    const size_t firstDigit = whole.find_first_not_of('0');
    whole.erase(0, firstDigit == std::string::npos ? whole.size() : firstDigit);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    const bool zero = whole.empty() && fraction.empty();
    // One character at a time: GCC 12 warns falsely (-Wrestrict) when a literal is copied in here.
    if (whole.empty() && integerDigit) whole.push_back('0');
    // A value rounded away to zero loses its minus: -0.04 with "0.#" gives "0", and with "#" an
    // empty string.
    std::string out = (value < 0 && !zero ? "-" : "") + whole;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace Corvane::Core::Data
