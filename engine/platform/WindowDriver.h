#pragma once
#include "engine/platform/Driver.h"
#include <string>

namespace Engine {

// The SDL window with its OpenGL context (CreateWindowDriver makes it). Each BeginFrame starts a new
// input frame and feeds it the window's events: keys, the mouse's left button as pointer 0 and touch
// fingers as pointers 1, 2 ..., in window pixels. F11 toggles fullscreen, F12 saves a screenshot into
// the data folder, closing the window ends the loop.

// True from the moment the window loses the input focus until it has it again; the program pauses
// game time meanwhile.
bool WindowFocusLost();

// Why the last CreateWindowDriver returned null.
const std::string& WindowDriverError();

}  // namespace Engine
