#include "game/core/NumberPattern.h"
#include "game/core/Utilities.h"
#include <algorithm>
#include <cmath>

namespace Corvane::Core::Utilities {

namespace {
constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T", "Q"};
constexpr int kLastGroup = 5;

// Groups of three decimal digits, computed in single precision like the rest of the format. Numbers
// past the table (10^18 and above) stay in its last group; negatives and tiny ones are in group 0.
int Group(float number) {
    if (!(number > 0)) return 0;
    const float log = static_cast<float>(std::log10(static_cast<double>(number)));
    return std::clamp(static_cast<int>(log / 3.0f), 0, kLastGroup);
}

float Quotient(float number, int group) {
    return number / static_cast<float>(std::pow(10.0, 3.0 * group));
}
}  // namespace

std::string Utilities::ShortFormat(int64_t number) {
    const float value = static_cast<float>(number);
    const int group = Group(value);
    return Data::NumberPattern::Apply(Quotient(value, group), "0.#") + kSuffixes[group];
}

std::string Utilities::GetPrettyValue(float _number) {
    const int group = Group(_number);
    if (group == 0) return Data::NumberPattern::Apply(_number, "#");
    return Data::NumberPattern::Apply(Quotient(_number, group), "0.#") + kSuffixes[group];
}

}  // namespace Corvane::Core::Utilities
