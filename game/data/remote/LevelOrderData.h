#pragma once
#include "game/data/RemoteData.h"
#include <string>
#include <vector>

namespace Corvane::Data::Remote {

// The level scenes in play order.
class LevelOrderData : public Core::Data::RemoteData {
public:
    void Reflect(Engine::Reflector& r) override { r.Field("m_LevelList", m_LevelList); }

    std::vector<std::string> m_LevelList;
};

}  // namespace Corvane::Data::Remote
