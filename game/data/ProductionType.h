#pragma once
#include "engine/core/Reflect.h"

namespace Corvane::Data {

// The release stage of the build; the completed screen behaves by it.
enum class ProductionType { Prototype = 0, SoftLaunch = 1, Launch = 2 };

}  // namespace Corvane::Data

VR_ENUM(Corvane::Data::ProductionType, VR_ENUM_VALUE(Prototype), VR_ENUM_VALUE(SoftLaunch), VR_ENUM_VALUE(Launch));
