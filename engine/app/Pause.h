#pragma once

namespace Engine {

class Runtime;

// Esc toggles the pause; an unfocused window holds it until the focus returns. While paused no game
// time passes and the game reads no input.
class Pause {
public:
    // Once a frame, after the driver has fed the input and before the runtime runs the frame.
    void Update(Runtime& runtime, bool windowFocusLost);

private:
    bool m_EscPaused = false;
};

}  // namespace Engine
