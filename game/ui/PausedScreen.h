#pragma once
#include "game/ui/Screen.h"

namespace Corvane::UI {

// Shown while the program is paused (Esc, or the window out of focus): it says so, and its full-screen
// cover takes every tap, so nothing beneath can move on while game time stands still.
class PausedScreen : public Core::UI::Screen<PausedScreen> {
    VR_COMPONENT(PausedScreen)
public:
    void Update() override;
};

}  // namespace Corvane::UI
