#include "game/ui/PausedScreen.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(PausedScreen);

// Updates run while paused (with no game time), so the screen can follow the pause itself.
void PausedScreen::Update() {
    const bool paused = Engine::Runtime::Get().paused();
    if (paused && m_State == State::Hidden) Show();
    else if (!paused && m_State == State::Shown) Hide();
}

}  // namespace Corvane::UI
