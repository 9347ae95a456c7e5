#pragma once
#include "engine/core/Reflect.h"
#include "game/data/LocalData.h"
#include "game/data/local/IncrementalProperty.h"
#include <vector>

namespace Corvane::Data::Local {

// The bought upgrade levels, one entry per ladder.
class IncrementalData : public Core::Data::LocalData<IncrementalData> {
public:
    void Reflect(Engine::Reflector& r) { r.Field("m_Data", m_Data); }

    std::vector<IncrementalProperty> m_Data;
};

}  // namespace Corvane::Data::Local
