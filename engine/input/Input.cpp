#include "engine/input/Input.h"
#include <algorithm>
#include <array>

namespace Engine {

namespace {
constexpr const char* kKeyNames[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Return", "Escape",
    "Backspace", "Tab", "Left", "Right", "Up", "Down", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

struct InputState {
    std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
    std::vector<Pointer> pointers;
    Vec2 screen{1080, 1920};
    float dpi = 440;
};
InputState& S() {
    static InputState s;
    return s;
}
Pointer* FindPointer(int id) {
    for (Pointer& p : S().pointers)
        if (p.id == id && p.phase != PointerPhase::Ended) return &p;
    return nullptr;
}
}  // namespace

Key KeyFromName(const std::string& name) {
    for (size_t i = 1; i < std::size(kKeyNames); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::None;
}

const char* KeyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

bool Input::GetKey(Key key) { return S().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return S().down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(Key key) { return S().up[static_cast<size_t>(key)]; }

const std::vector<Pointer>& Input::pointers() { return S().pointers; }
int Input::pointerCount() {
    return static_cast<int>(std::count_if(S().pointers.begin(), S().pointers.end(),
                                          [](const Pointer& p) { return p.phase != PointerPhase::Ended; }));
}
Vec2 Input::screenSize() { return S().screen; }
float Input::dpi() { return S().dpi; }

void Input::SetKey(Key key, bool isDown) {
    const auto i = static_cast<size_t>(key);
    InputState& s = S();
    if (isDown && !s.held[i]) s.down[i] = true;
    if (!isDown && s.held[i]) s.up[i] = true;
    s.held[i] = isDown;
}

void Input::PointerDown(int id, Vec2 position) {
    if (FindPointer(id)) return;
    S().pointers.push_back({id, position, {0, 0}, PointerPhase::Began});
}

void Input::PointerMove(int id, Vec2 position) {
    Pointer* p = FindPointer(id);
    if (!p) return;
    p->delta += position - p->position;
    p->position = position;
    if (p->phase != PointerPhase::Began) p->phase = PointerPhase::Moved;
}

void Input::PointerUp(int id, Vec2 position) {
    Pointer* p = FindPointer(id);
    if (!p) return;
    p->delta += position - p->position;
    p->position = position;
    p->phase = PointerPhase::Ended;
}

void Input::SetScreen(Vec2 size, float dpi) {
    S().screen = size;
    S().dpi = dpi;
}

void Input::NewFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    std::erase_if(s.pointers, [](const Pointer& p) { return p.phase == PointerPhase::Ended; });
    for (Pointer& p : s.pointers) {
        p.delta = {0, 0};
        p.phase = PointerPhase::Stationary;
    }
}

void Input::Reset() { S() = InputState{}; }

}  // namespace Engine
