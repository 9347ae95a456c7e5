#pragma once
#include "engine/core/Reflect.h"
#include <cstdint>
#include <string>

namespace Corvane::Core::Data {

// A number with its short form ("1.5K") split into the value and the suffix letter.
class PrettyValue {
public:
    PrettyValue() = default;
    explicit PrettyValue(int64_t _value) : m_LongValue(_value) {}
    void Reflect(Engine::Reflector& r) { r.Field("m_LongValue", m_LongValue); }

    std::string m_PrettyValue() const;
    // Below 1000 the number itself; otherwise the short form without its suffix (1500 gives 1.5).
    float m_Value() const;
    // Below 1000 empty; otherwise the suffix letter.
    std::string m_Prefix() const;

    int64_t m_LongValue = 0;
};

}  // namespace Corvane::Core::Data
