/*
 * Holds the key and pointer state that callers poll, in one static InputState. SetKey and the
 * Pointer methods record events as they arrive, and the getters read the result. NewFrame clears
 * the key edges, drops ended pointers and zeroes the deltas, so it has to run before a frame's
 * events are recorded, not between them and their readers. Blocking hides keys and pointers from
 * the getters except GetKeyDownUnblocked, but recording goes on, so held keys are right once it is
 * lifted.
 */
#include "engine/input/Input.h"
#include <algorithm>
#include <array>

namespace Engine {

namespace {
// Indexed by the value of Key, so the order must follow the enum; the assertion below checks only
// the count.
constexpr const char* kKeyNames[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Return", "Escape",
    "Backspace", "Tab", "Left", "Right", "Up", "Down", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

struct InputState {
    std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
    std::vector<Pointer> pointers;
    std::vector<Pointer> unseen;  // came down while blocked
    bool blocked = false;
};
InputState& S() {
    static InputState s;
    return s;
}
Pointer* FindPointer(int id) {
    // Searches both lists, so a pointer gets its moves and release in the list where it came down,
    // even if blocking has changed since. Ended entries are skipped, which lets the same id come
    // down again within the frame.
    for (auto* list : {&S().pointers, &S().unseen})
        for (Pointer& p : *list)
            if (p.id == id && p.phase != PointerPhase::Ended) return &p;
    return nullptr;
}

void NewPointerFrame(std::vector<Pointer>& pointers) {
    std::erase_if(pointers, [](const Pointer& p) { return p.phase == PointerPhase::Ended; });
    for (Pointer& p : pointers) {
        p.delta = {0, 0};
        p.phase = PointerPhase::Stationary;
    }
}
}  // namespace

Key KeyFromName(const std::string& name) {
    // Starts at 1 because index 0 is None, which is also the answer for an unknown name.
    for (size_t i = 1; i < std::size(kKeyNames); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::None;
}

const char* KeyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

bool Input::GetKey(Key key) { return !S().blocked && S().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return !S().blocked && GetKeyDownUnblocked(key); }
bool Input::GetKeyUp(Key key) { return !S().blocked && S().up[static_cast<size_t>(key)]; }
bool Input::GetKeyDownUnblocked(Key key) { return S().down[static_cast<size_t>(key)]; }

const std::vector<Pointer>& Input::pointers() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<Pointer> none;
    return S().blocked ? none : S().pointers;
}
int Input::pointerCount() {
    const std::vector<Pointer>& seen = pointers();
    return static_cast<int>(
        std::count_if(seen.begin(), seen.end(), [](const Pointer& p) { return p.phase != PointerPhase::Ended; }));
}

void Input::SetBlocked(bool blocked) { S().blocked = blocked; }
bool Input::blocked() { return S().blocked; }

void Input::SetKey(Key key, bool isDown) {
    const auto i = static_cast<size_t>(key);
    InputState& s = S();
    // Edges are set only on a change, so a repeated down event is not a new press. A key pressed
    // and released within one frame reports both edges, though it ends up not held.
    if (isDown && !s.held[i]) s.down[i] = true;
    if (!isDown && s.held[i]) s.up[i] = true;
    s.held[i] = isDown;
}

void Input::PointerDown(int id, Vec2 position) {
    if (FindPointer(id)) return;
    (S().blocked ? S().unseen : S().pointers).push_back({id, position, {0, 0}, PointerPhase::Began});
}

void Input::PointerMove(int id, Vec2 position) {
    Pointer* p = FindPointer(id);
    if (!p) return;
    // Adds up over the frame: moves from (0, 0) to (3, 0) and on to (3, 4) leave a delta of (3,
    // 4).
    p->delta += position - p->position;
    p->position = position;
    // Began is kept for the whole frame, so a move right after the press does not hide the press
    // from readers.
    if (p->phase != PointerPhase::Began) p->phase = PointerPhase::Moved;
}

void Input::PointerUp(int id, Vec2 position) {
    Pointer* p = FindPointer(id);
    if (!p) return;
    p->delta += position - p->position;
    p->position = position;
    p->phase = PointerPhase::Ended;
}

void Input::ReleaseAll() {
    InputState& s = S();
    // Goes through SetKey so that each held key also gets its up edge.
    for (size_t k = 1; k < s.held.size(); ++k)
        if (s.held[k]) SetKey(static_cast<Key>(k), false);
    for (auto* list : {&s.pointers, &s.unseen})
        for (Pointer& p : *list) p.phase = PointerPhase::Ended;
}

void Input::NewFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    NewPointerFrame(s.pointers);
    NewPointerFrame(s.unseen);
}

// Drops everything without up edges or Ended phases, and lifts blocking too; ReleaseAll is the one
// that reports releases.
void Input::Reset() { S() = InputState{}; }

}  // namespace Engine
