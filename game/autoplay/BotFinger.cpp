/*
 * Turns taps and drags into pointer down, move and up calls, with a new id for each press. m_Down
 * keeps downs and ups paired, and Lift is where each press ends, whether called directly, by a new
 * tap, at the screen margin or by BeginFrame after a tap.
 */
#include "game/autoplay/BotFinger.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include <algorithm>
#include <cmath>

namespace Corvane::Game {

using Engine::Input;
using Engine::Screen;
using Engine::Vec2;

// Low in the middle of the screen, clear of the game screen's buttons, where a thumb rests.
Vec2 BotFinger::Home() const { return Screen::size() * Vec2{0.5f, 0.62f}; }

void BotFinger::BeginFrame() {
    if (!m_LiftNext) return;
    m_LiftNext = false;
    Lift();
}

void BotFinger::Tap(Vec2 at) {
    Lift();
    m_At = at;
    Input::PointerDown(++m_Id, at);
    m_Down = true;
    m_LiftNext = true;
}

float BotFinger::DragBy(float pixels) {
    const float step = std::clamp(pixels, -kMaxStep, kMaxStep);
    const float width = Screen::size().x;
    // On a 1000 pixel wide screen the finger stays between 100 and 900: at 880 a step of 48 would
    // reach 928, so it lifts, and the next call presses again at Home.
    if (m_Down && (m_At.x + step < width * 0.1f || m_At.x + step > width * 0.9f)) {
        Lift();
        return 0;
    }
    if (!m_Down) {
        m_At = Home();
        Input::PointerDown(++m_Id, m_At);
        m_Down = true;
        return 0;
    }
    if (std::abs(step) < 0.5f) return 0;
    m_At.x += step;
    Input::PointerMove(m_Id, m_At);
    return step;
}

void BotFinger::Lift() {
    if (!m_Down) return;
    Input::PointerUp(m_Id, m_At);
    m_Down = false;
    m_LiftNext = false;
}

}  // namespace Corvane::Game
