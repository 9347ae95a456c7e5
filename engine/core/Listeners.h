#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Callbacks added by code, called in the order they were added. A call may add and remove listeners
// and invoke the list again: listeners added during a call wait for the next one, and a listener
// removed during a call is not called after its removal.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener fn) {
        m_Calls.push_back({m_Next, std::move(fn)});
        return m_Next++;
    }

    void Remove(int id) {
        auto it = std::find_if(m_Calls.begin(), m_Calls.end(), [id](const Call& c) { return c.id == id; });
        if (it == m_Calls.end()) return;
        if (m_Depth > 0) it->fn = nullptr;  // compacted once the outermost call ends
        else m_Calls.erase(it);
    }

    void Invoke(Args... args) {
        struct Depth {
            Listeners& owner;
            explicit Depth(Listeners& o) : owner(o) { ++owner.m_Depth; }
            ~Depth() {
                if (--owner.m_Depth == 0) std::erase_if(owner.m_Calls, [](const Call& c) { return !c.fn; });
            }
        } depth(*this);
        const size_t count = m_Calls.size();
        for (size_t i = 0; i < count; ++i) {
            if (!m_Calls[i].fn) continue;
            Listener fn = m_Calls[i].fn;  // the listener may remove itself while it runs
            fn(args...);
        }
    }

private:
    struct Call {
        int id;
        Listener fn;
    };
    std::vector<Call> m_Calls;
    int m_Next = 1;
    int m_Depth = 0;
};

}  // namespace Engine
