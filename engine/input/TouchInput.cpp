/*
 * Sorts each frame's pointers into those the interface keeps and those passed as fingers to the
 * gesture and lift listeners. The static TouchInput calls reach the latest TouchModule through
 * g_Current, so they need one to exist.
 */
#include "engine/input/TouchInput.h"
#include "engine/input/Input.h"
#include <stdexcept>

namespace Engine {

VR_REGISTER_MODULE(TouchModule, TouchModule::kOrder);

namespace {
TouchModule* g_Current = nullptr;
}  // namespace

TouchModule::TouchModule() { g_Current = this; }

TouchModule::~TouchModule() {
    // A newer module may have taken over, and its registration must survive.
    if (g_Current == this) g_Current = nullptr;
}

TouchModule& TouchModule::Current() {
    if (!g_Current) throw std::logic_error("touch input is used without a running engine");
    return *g_Current;
}

void TouchModule::BeforeUpdate() {
    std::vector<Finger> fingers;
    m_Down = 0;
    std::set<int> present;
    for (const Pointer& p : Input::pointers()) {
        present.insert(p.id);
        if (m_Interface.count(p.id)) continue;
        const bool up = p.phase == PointerPhase::Ended;
        fingers.push_back({p.id, p.position, p.delta, p.phase == PointerPhase::Began, up});
        if (!up) ++m_Down;
    }
    // Drops marks whose pointer vanished without an ended phase being seen here.
    std::erase_if(m_Interface, [&](int id) { return !present.count(id); });
    // Marks of ended pointers go only after the loop above has skipped them, so the lift stays
    // unheard and the id can serve a new touch.
    for (const Pointer& p : Input::pointers())
        if (p.phase == PointerPhase::Ended) m_Interface.erase(p.id);
    if (fingers.empty()) return;
    m_OnGesture.Invoke(fingers);
    for (const Finger& f : fingers)
        if (f.up) m_OnFingerUp.Invoke(f);
}

Listeners<const std::vector<Finger>&>& TouchInput::OnGesture() { return TouchModule::Current().m_OnGesture; }
Listeners<const Finger&>& TouchInput::OnFingerUp() { return TouchModule::Current().m_OnFingerUp; }
int TouchInput::FingerCount() { return TouchModule::Current().m_Down; }
void TouchInput::MarkStartedOverInterface(int pointerId) { TouchModule::Current().m_Interface.insert(pointerId); }

}  // namespace Engine
