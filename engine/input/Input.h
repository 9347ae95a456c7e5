#pragma once
#include "engine/core/Math.h"
#include <string>
#include <vector>

namespace Engine {

enum class Key {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Count
};

// "S", "F11", "Escape" ...; Key::None for an unknown name.
Key KeyFromName(const std::string& name);
const char* KeyName(Key key);

enum class PointerPhase { Began, Moved, Stationary, Ended };

// A finger (or the mouse's left button) on the screen, in window pixels, y down.
struct Pointer {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // movement since the previous frame
    PointerPhase phase = PointerPhase::Began;
};

// Keyboard and raw pointer state for this frame. Platform drivers and the input script feed it.
// While blocked (the program paused) every reading is empty: no key is held, pressed or released and no
// pointer is on the screen. A pointer that comes down while blocked stays unseen until it lifts, so
// nothing hears half a tap once the block ends.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Pointers seen this frame, ended ones included for the frame they ended in.
    static const std::vector<Pointer>& pointers();
    static int pointerCount();

    static void SetBlocked(bool blocked);
    static bool blocked();
    // For the program's own keys only (Esc resumes): read past the block.
    static bool GetKeyDownUnblocked(Key key);

    // Feeding side.
    static void SetKey(Key key, bool down);
    static void PointerDown(int id, Vec2 position);
    static void PointerMove(int id, Vec2 position);
    static void PointerUp(int id, Vec2 position);
    // Every held key goes up and every pointer ends, seen or not.
    static void ReleaseAll();
    // Called once per frame before new events: down/up edges and ended pointers expire.
    static void NewFrame();
    static void Reset();
};

}  // namespace Engine
