/*
 * Gives callers a static shorthand for building a PrettyValue from a 64-bit integer.
 */
#pragma once
#include "game/core/PrettyValue.h"
#include <cstdint>

namespace Corvane::Core::Utilities {

class CustomUtilities {
public:
    static Data::PrettyValue PrettyValue(int64_t number) { return Data::PrettyValue(number); }
};

}  // namespace Corvane::Core::Utilities
