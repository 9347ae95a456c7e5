/*
 * Wraps the upgrade ladders as one remote record, so a remote text that reads well replaces the
 * whole list together.
 */
#pragma once
#include "game/data/RemoteData.h"
#include "game/data/remote/IncrementalProperty.h"
#include <vector>

namespace Corvane::Data::Remote {

// The upgrade ladders.
class IncrementalData : public Core::Data::RemoteData {
public:
    void Reflect(Engine::Reflector& r) override { r.Field("m_List", m_List); }

    std::vector<IncrementalIdle::IncrementalProperty> m_List;
};

}  // namespace Corvane::Data::Remote
