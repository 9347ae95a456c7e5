#pragma once
#include <string>

namespace Corvane::Core::Data {

// The general numeric format: the shorter of fixed and scientific notation at the given number of
// significant digits ("G4" is 4), without trailing zeros. Plain "G" for a float is 7 digits.
class GeneralFormat {
public:
    static constexpr int kFloatDigits = 7;
    static std::string Apply(float value, int significantDigits = kFloatDigits);
};

}  // namespace Corvane::Core::Data
