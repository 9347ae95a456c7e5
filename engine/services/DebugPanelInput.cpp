/*
 * Copies the engine's screen size, time, pointers and keys into ImGui's IO structure once per
 * frame. An ImGui context must exist before construction, because the constructor already writes
 * the key map. Feed must then run before ImGui's new frame, which reads these values.
 */
#include "engine/services/DebugPanelInput.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include <algorithm>
#include <imgui.h>

namespace Engine {

namespace {
struct KeyPair {
    Key engine;
    ImGuiKey imgui;
};
constexpr KeyPair kEditingKeys[] = {
    {Key::Tab, ImGuiKey_Tab},         {Key::LeftArrow, ImGuiKey_LeftArrow}, {Key::RightArrow, ImGuiKey_RightArrow},
    {Key::UpArrow, ImGuiKey_UpArrow}, {Key::DownArrow, ImGuiKey_DownArrow}, {Key::Backspace, ImGuiKey_Backspace},
    {Key::Space, ImGuiKey_Space},     {Key::Return, ImGuiKey_Enter},        {Key::Escape, ImGuiKey_Escape},
};

// The character a key types, or 0.
char Character(Key key) {
    // Counts from the first key of each range, so the letters and the digits must stay consecutive
    // in Key: two past Key::A gives 'C'. Letters come out as capitals.
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return static_cast<char>('A' + (k - static_cast<int>(Key::A)));
    if (key >= Key::Alpha0 && key <= Key::Alpha9) return static_cast<char>('0' + (k - static_cast<int>(Key::Alpha0)));
    return key == Key::Space ? ' ' : 0;
}
}  // namespace

DebugPanelInput::DebugPanelInput() {
    ImGuiIO& io = ImGui::GetIO();
    // The map holds engine key numbers because FeedKeys indexes KeysDown by them; the two must
    // change together.
    for (const KeyPair& pair : kEditingKeys) io.KeyMap[pair.imgui] = static_cast<int>(pair.engine);
}

void DebugPanelInput::Feed(Vec2 framebufferSize) {
    ImGuiIO& io = ImGui::GetIO();
    // At least 1 in each direction, so the divisions below never meet a zero. A 1600-pixel
    // framebuffer on an 800-wide screen gives a scale of 2.
    const Vec2 screen = glm::max(Screen::size(), Vec2(1));
    io.DisplaySize = ImVec2(screen.x, screen.y);
    io.DisplayFramebufferScale = ImVec2(framebufferSize.x / screen.x, framebufferSize.y / screen.y);
    // ImGui requires time to advance between frames, so a zero delta is raised to a tiny one.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    FeedPointer();
    FeedKeys();
}

// ImGui needs a press and its release in different frames; a tap that began and ended within one
// frame is pressed now and released in the next.
void DebugPanelInput::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    const std::vector<Pointer>& pointers = Input::pointers();
    // A pending release goes before any new touch, and the position stays where the press was.
    if (m_ReleasePending || pointers.empty()) {
        m_ReleasePending = false;
        m_PointerDown = io.MouseDown[0] = false;
        return;
    }
    // The lowest id wins, whatever the order of the list.
    const Pointer& first = *std::min_element(pointers.begin(), pointers.end(),
                                             [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
    io.MousePos = ImVec2(first.position.x, first.position.y);
    const bool ended = first.phase == PointerPhase::Ended;
    // Ended while up: press now, release pending. Ended while down: a plain release, nothing
    // pending.
    m_ReleasePending = ended && !m_PointerDown;
    m_PointerDown = io.MouseDown[0] = !ended || m_ReleasePending;
}

void DebugPanelInput::FeedKeys() {
    ImGuiIO& io = ImGui::GetIO();
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        io.KeysDown[k] = Input::GetKey(key);
        // Only the frame of the press types a character, so a held key doesn't repeat it.
        if (const char c = Character(key); c && Input::GetKeyDown(key)) io.AddInputCharacter(static_cast<unsigned>(c));
    }
}

}  // namespace Engine
