#pragma once
#include "engine/core/Math.h"

namespace Corvane::Game {

// The bot's one finger on the screen, fed to the input like a person's: a tap goes down on one frame
// and up on the next; a drag holds the finger down and moves it a little each frame, lifting and
// going down again near the middle before it would leave the screen.
class BotFinger {
public:
    static constexpr float kMaxStep = 48;  // pixels a frame, about a quick swipe

    bool down() const { return m_Down; }
    // Call once a frame, in the input phase, before asking for anything.
    void BeginFrame();
    // Each at most once a frame.
    void Tap(Engine::Vec2 at);
    // Moves the finger sideways by up to `pixels` (within kMaxStep); returns the pixels moved.
    float DragBy(float pixels);
    void Lift();

private:
    Engine::Vec2 Home() const;

    int m_Id = 7000;
    bool m_Down = false;
    bool m_LiftNext = false;
    Engine::Vec2 m_At{0, 0};
};

}  // namespace Corvane::Game
