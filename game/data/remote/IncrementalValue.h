#pragma once
#include "engine/core/Reflect.h"
#include <cstdint>

namespace Corvane::IncrementalIdle {

// One level of an upgrade ladder.
class IncrementalValue {
public:
    void Reflect(Engine::Reflector& r) {
        r.Field("m_Cost", m_Cost);
        r.Field("m_Value", m_Value);
    }

    // The price of reaching this level; never charged for the first.
    int64_t m_Cost = 0;
    float m_Value = 0;
};

}  // namespace Corvane::IncrementalIdle
