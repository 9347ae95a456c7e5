/*
 * Derives both parts from the one shortened text, so number and suffix agree with what is
 * displayed.
 */
#include "game/core/PrettyValue.h"
#include "game/core/Utilities.h"
#include <charconv>

namespace Corvane::Core::Data {

namespace {
constexpr int64_t kFirstShortened = 1000;
}

std::string PrettyValue::m_PrettyValue() const { return Utilities::Utilities::GetPrettyValue(m_LongValue); }

float PrettyValue::m_Value() const {
    // Negative numbers take this branch too, whatever their size.
    if (m_LongValue < kFirstShortened) return static_cast<float>(m_LongValue);
    const std::string text = m_PrettyValue();
    float value = 0;
    // The end pointer leaves out the one-letter suffix: "1.5K" is parsed as "1.5".
    std::from_chars(text.data(), text.data() + text.size() - 1, value);
    return value;
}

std::string PrettyValue::m_Prefix() const {
    if (m_LongValue < kFirstShortened) return "";
    const std::string text = m_PrettyValue();
    return text.substr(text.size() - 1);
}

}  // namespace Corvane::Core::Data
