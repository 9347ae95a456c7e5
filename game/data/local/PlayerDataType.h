#pragma once
#include "engine/core/Reflect.h"

namespace Corvane::Data::Local {

// Which balance a currency display follows.
enum class PlayerDataType {
    PersistentData = 0,  // the saved balance
    TempData = 1,        // the coins of the current level
    Specific = 2,        // none; the display's owner sets the amount
};

}  // namespace Corvane::Data::Local

VR_ENUM(Corvane::Data::Local::PlayerDataType, VR_ENUM_VALUE(PersistentData), VR_ENUM_VALUE(TempData),
        VR_ENUM_VALUE(Specific));
