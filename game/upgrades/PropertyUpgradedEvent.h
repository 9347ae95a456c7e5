#pragma once
#include "engine/core/Listeners.h"
#include "game/data/remote/IncrementalValue.h"
#include <string>

namespace Corvane::IncrementalIdle {

// The notice of a bought level: the ladder's id and the entry of its new level.
using PropertyUpgradedEvent = Engine::Listeners<const std::string&, const IncrementalValue&>;

}  // namespace Corvane::IncrementalIdle
