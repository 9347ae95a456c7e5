#pragma once
#include "engine/core/AppOptions.h"
#include <string>
#include <vector>

namespace Engine {

// Throws std::invalid_argument naming the option at fault.
AppOptions ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/volleyrun, else ~/.local/share/volleyrun.
std::string DefaultDataDir();

}  // namespace Engine
