#pragma once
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

// Listeners added by code, called in the order they were added. A listener removed during a call is
// not called after its removal.
template <class... Args>
class TouchListeners {
public:
    int Add(std::function<void(Args...)> fn) {
        m_Calls.emplace_back(m_Next, std::move(fn));
        return m_Next++;
    }
    void Remove(int id) {
        for (auto& call : m_Calls)
            if (call.first == id) call.second = nullptr;
    }
    void Invoke(Args... args) {
        const size_t count = m_Calls.size();
        for (size_t i = 0; i < count; ++i) {
            if (!m_Calls[i].second) continue;
            auto fn = m_Calls[i].second;
            fn(args...);
        }
        std::erase_if(m_Calls, [](const auto& call) { return !call.second; });
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> m_Calls;
    int m_Next = 1;
};

// The game's steering source. Each frame with fingers down, OnGesture hears every finger on the screen
// (those lifted this frame included, flagged up, so their last movement counts), then OnFingerUp hears
// each lifted one. A finger that went down over an interactable interface element is not a touch
// finger: the interface keeps it from start to end.
class TouchInput {
public:
    static TouchListeners<const std::vector<Finger>&>& OnGesture();
    static TouchListeners<const Finger&>& OnFingerUp();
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

    TouchListeners<const std::vector<Finger>&> m_OnGesture;
    TouchListeners<const Finger&> m_OnFingerUp;
    std::set<int> m_Interface;  // pointers the interface keeps
    int m_Down = 0;
};

}  // namespace Engine
