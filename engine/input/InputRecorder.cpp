#include "engine/input/InputRecorder.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include <fstream>

namespace Engine {

VR_REGISTER_MODULE(InputRecorder, InputRecorder::kOrder);

namespace {
constexpr Vec2 kReference{1080, 1920};

Vec2 ToReference(Vec2 screen) { return screen * (kReference / Screen::size()); }

ScriptEvent Pressed(double now, Vec2 at) {
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Tap;
    e.time = now;
    e.from.point = at;
    e.to = at;
    return e;
}
}  // namespace

InputRecorder::InputRecorder() : InputRecorder(CurrentOptions().recordInput) {}

InputRecorder::InputRecorder(std::string file) : m_File(std::move(file)) {}

void InputRecorder::BeforeUpdate() {
    if (m_File.empty()) return;
    const double now = Time::timeAsDouble();
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        // Esc pauses the program, not the game: a replay must not stop where the player took a break.
        if (k == static_cast<int>(Key::Escape) || !Input::GetKeyDown(static_cast<Key>(k))) continue;
        ScriptEvent e;
        e.kind = ScriptEvent::Kind::Key;
        e.time = now;
        e.key = static_cast<Key>(k);
        m_Events.push_back(e);
    }
    RecordPointers(now);
}

void InputRecorder::RecordPointers(double now) {
    for (const Pointer& p : Input::pointers()) {
        const Vec2 at = ToReference(p.position);
        auto open = m_Open.find(p.id);
        if (open == m_Open.end()) {
            // A finger that went down and up within one frame is a tap.
            m_Events.push_back(Pressed(now, at));
            if (p.phase != PointerPhase::Ended) m_Open[p.id] = m_Events.size() - 1;
            continue;
        }
        m_Events[open->second].path.push_back(at);
        if (p.phase != PointerPhase::Ended) continue;
        Close(open->second);
        m_Open.erase(open);
    }
}

// Down on one frame and up on the next without moving replays as a tap; anything else as the path it took.
void InputRecorder::Close(size_t event) {
    ScriptEvent& e = m_Events[event];
    if (e.path.size() == 1 && e.path[0] == *e.from.point) {
        e.path.clear();
        return;
    }
    e.kind = ScriptEvent::Kind::Drag;
    if (e.path.empty()) e.path.push_back(*e.from.point);
    e.to = e.path.back();
}

void InputRecorder::Quit() {
    if (m_File.empty()) return;
    // A finger still down at the end lifts on the frame after it, which the replay never reaches.
    for (auto& [id, event] : m_Open) {
        ScriptEvent& e = m_Events[event];
        e.path.push_back(e.path.empty() ? *e.from.point : e.path.back());
        Close(event);
    }
    m_Open.clear();
    std::ofstream out(m_File, std::ios::trunc);
    out << WriteInputScript(m_Events);
    if (!out.flush()) Log::Error("the played input could not be written to " + m_File);
}

}  // namespace Engine
