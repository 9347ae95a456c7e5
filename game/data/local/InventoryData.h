#pragma once
#include "engine/core/Reflect.h"
#include "game/data/LocalData.h"

namespace Corvane::Data::Local {

// The player's items; the game has none yet, and the record is not part of the save.
class InventoryData : public Core::Data::LocalData<InventoryData> {
public:
    void Reflect(Engine::Reflector&) {}
};

}  // namespace Corvane::Data::Local
