#pragma once
#include "engine/core/Reflect.h"
#include <cstdint>
#include <string>

namespace Corvane::Data::Local {

// The level the player has bought of one upgrade ladder.
class IncrementalProperty {
public:
    void Reflect(Engine::Reflector& r) {
        r.Field("m_Id", m_Id);
        r.Field("m_LevelIndex", m_LevelIndex);
    }

    std::string m_Id;
    int32_t m_LevelIndex = 0;
};

}  // namespace Corvane::Data::Local
