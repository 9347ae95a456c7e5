/*
 * Merges the Esc toggle and lost window focus into one paused state, applied to the runtime and
 * the input together.
 */
#include "engine/app/Pause.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowDriver.h"

namespace Engine {

void Pause::Update(Runtime& runtime, bool windowFocusLost) {
    // Read past the block set below, which would otherwise hide the Esc that ends the pause.
    if (Input::GetKeyDownUnblocked(Key::Escape)) m_EscPaused = !m_EscPaused;
    const bool paused = m_EscPaused || windowFocusLost;
    runtime.SetPaused(paused);
    Input::SetBlocked(paused);
}

void WindowPause::PollInput() { m_Pause.Update(Runtime::Get(), WindowFocusLost()); }

}  // namespace Engine
