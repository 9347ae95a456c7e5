#pragma once
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace Engine {

// A finger on the screen this frame: the mouse's left button, an SDL finger or a scripted tap or drag.
// Positions and movements are window pixels, y down.
struct Finger {
    int id = 0;
    Vec2 screenPosition{0, 0};
    Vec2 screenDelta{0, 0};  // movement since the previous frame
    bool down = false;       // touched the screen this frame
    bool up = false;         // left the screen this frame
};

// The game's steering source. Each frame with fingers down, OnGesture hears every finger on the screen
// (those lifted this frame included, flagged up, so their last movement counts), then OnFingerUp hears
// each lifted one. A finger that went down over an interactable interface element is not a touch
// finger: the interface keeps it from start to end.
class TouchInput {
public:
    static Listeners<const std::vector<Finger>&>& OnGesture();
    static Listeners<const Finger&>& OnFingerUp();
    // Fingers down now, not counting those lifted this frame.
    static int FingerCount();
    // Called by the interface for a pointer that went down over an interactable element.
    static void MarkStartedOverInterface(int pointerId);
};

// Turns this frame's pointers into fingers after the interface has seen them (it runs after the
// interface module in the BeforeUpdate phase, before any Update).
class TouchModule final : public Module {
public:
    static constexpr int kOrder = 410;
    TouchModule();
    ~TouchModule() override;
    void BeforeUpdate() override;

private:
    friend class TouchInput;
    static TouchModule& Current();

    Listeners<const std::vector<Finger>&> m_OnGesture;
    Listeners<const Finger&> m_OnFingerUp;
    std::set<int> m_Interface;  // pointers the interface keeps
    int m_Down = 0;
};

}  // namespace Engine
