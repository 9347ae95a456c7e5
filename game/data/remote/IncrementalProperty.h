#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Reflect.h"
#include "game/data/remote/IncrementalValue.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::IncrementalIdle {

// An upgrade ladder: the price and value of every level, and the level the player owns.
class IncrementalProperty {
public:
    void Reflect(Engine::Reflector& r);

    // The entry of level `_index`: past the end the last one, below 0 the first; null for an empty ladder.
    const IncrementalValue* GetValue(int32_t _index) const;
    const IncrementalValue* GetCurrentValue() const;
    // Null at the top of the ladder.
    const IncrementalValue* GetNextValue() const;
    // Moves to the next level; false, with a log line, at the top.
    bool IncrementValue();

    std::string m_Id;
    // Authoring data the table is drawn up from; the game does not read them.
    int32_t m_MaxCost = 0;
    float m_MaxValue = 0;
    Engine::AnimationCurve m_CostCurve;
    Engine::AnimationCurve m_ValueCurve;
    // The level owned; set from the save at boot.
    int32_t m_CurrentValueIndex = 0;
    std::vector<IncrementalValue> m_Values;
};

}  // namespace Corvane::IncrementalIdle
