/*
 * Looks up the levels of an upgrade ladder and moves the owned level up, with m_CurrentValueIndex
 * as the position from which the current and next entries are found.
 */
#include "game/data/remote/IncrementalProperty.h"
#include "game/core/Logger.h"
#include <algorithm>

namespace Corvane::IncrementalIdle {

void IncrementalProperty::Reflect(Engine::Reflector& r) {
    r.Field("m_Id", m_Id);
    r.Field("m_MaxCost", m_MaxCost);
    r.Field("m_MaxValue", m_MaxValue);
    r.Field("m_CostCurve", m_CostCurve);
    r.Field("m_ValueCurve", m_ValueCurve);
    r.Field("m_CurrentValueIndex", m_CurrentValueIndex);
    r.Field("m_Values", m_Values);
}

const IncrementalValue* IncrementalProperty::GetValue(int32_t _index) const {
    if (m_Values.empty()) return nullptr;
    // With five values last is 4, so index 9 gives entry 4 and -2 gives entry 0. The empty ladder
    // has to return first, as last would be -1, below the lower bound of the clamp.
    const int32_t last = static_cast<int32_t>(m_Values.size()) - 1;
    return &m_Values[static_cast<size_t>(std::clamp(_index, 0, last))];
}

const IncrementalValue* IncrementalProperty::GetCurrentValue() const { return GetValue(m_CurrentValueIndex); }

const IncrementalValue* IncrementalProperty::GetNextValue() const {
    // Not clamped as in GetValue: with three values and index 2, next is 3 and the answer is null.
    const int32_t next = m_CurrentValueIndex + 1;
    if (next < 0 || next >= static_cast<int32_t>(m_Values.size())) return nullptr;
    return &m_Values[static_cast<size_t>(next)];
}

bool IncrementalProperty::IncrementValue() {
    if (!GetNextValue()) {
        Core::Logger::Log(m_Id, "Value has reached max value");
        return false;
    }
    ++m_CurrentValueIndex;
    return true;
}

}  // namespace Corvane::IncrementalIdle
