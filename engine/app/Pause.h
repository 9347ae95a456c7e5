#pragma once
#include "engine/core/Module.h"

namespace Engine {

class Runtime;

// Esc toggles the pause; an unfocused window holds it until the focus returns. While paused no game
// time passes and the game reads no input.
class Pause {
public:
    // Once a frame, after the input of the frame is in and before the game reads it.
    void Update(Runtime& runtime, bool windowFocusLost);

private:
    bool m_EscPaused = false;
};

// The window's pause in the frame's input phase, after an input script's keys, so a scripted Esc
// pauses as the player's does.
class WindowPause final : public Module {
public:
    void PollInput() override;

private:
    Pause m_Pause;
};

}  // namespace Engine
