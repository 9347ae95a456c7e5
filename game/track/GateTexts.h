#pragma once
#include <string>

namespace Corvane::Game {

// The numbers gates show: a plus before a positive value, a negative value's own minus, a bare 0.
class GateTexts {
public:
    // Plain gates write three significant digits, the other gates four.
    static constexpr int kDefaultGateDigits = 3;
    static constexpr int kGateDigits = 4;

    static std::string GetOperation(float value);
    // The sign follows `value`; the number written is `shown` (a scaled value on plain gates).
    static std::string Signed(float value, float shown, int digits);
    static std::string Number(float value, int digits);
};

}  // namespace Corvane::Game
