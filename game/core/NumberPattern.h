#pragma once
#include <string>
#include <string_view>

namespace Corvane::Core::Data {

// Custom numeric patterns of the forms "0.#", "#", "0" and "#.##": a leading "0" always writes an
// integer digit, each "#" after the point is an optional decimal. The number is first taken to seven
// significant digits, as a single-precision value is written, then rounded half away from zero.
// The decimal separator is always ".".
class NumberPattern {
public:
    static std::string Apply(float value, std::string_view pattern);
};

}  // namespace Corvane::Core::Data
