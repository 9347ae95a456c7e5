#pragma once
#include "engine/core/Reflect.h"
#include <string>

namespace Corvane::Core::Data {

// The JSON text last taken for one remote configuration key.
class RemoteOutPut {
public:
    void Reflect(Engine::Reflector& r) {
        r.Field("m_Key", m_Key);
        r.Field("m_OutPut", m_OutPut);
    }

    std::string m_Key;
    std::string m_OutPut;
};

}  // namespace Corvane::Core::Data
