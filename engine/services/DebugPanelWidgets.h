#pragma once
#include <vector>

namespace Engine {

struct DebugCategory;

// The "Debug Options" window of the current ImGui frame: a collapsible header per category holding
// its rows, each edited through its page. False once the user closed the window.
bool DrawDebugPanelWindow(const std::vector<DebugCategory>& categories);

}  // namespace Engine
