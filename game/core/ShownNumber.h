#pragma once
#include <bit>
#include <cstdint>
#include <string>

namespace Corvane::Core::Data {

// The text of a number a label shows every frame, formatted again only when the number changes:
// formatting costs more than the rest of such a component's update, and most frames it stays.
class ShownNumber {
public:
    // `format` turns the number into its text; the same number must always give the same text.
    template <class Format>
    const std::string& Text(float value, Format&& format) {
        // Bitwise, so that -0 and 0 (or two NaNs) are told apart as the format may tell them.
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        if (!m_Formatted || bits != m_Bits) {
            m_Text = format(value);
            m_Bits = bits;
            m_Formatted = true;
        }
        return m_Text;
    }

private:
    std::string m_Text;
    uint32_t m_Bits = 0;
    bool m_Formatted = false;
};

}  // namespace Corvane::Core::Data
