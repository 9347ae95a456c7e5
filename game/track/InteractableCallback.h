#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Game {

// A code-side multicast callback whose calls remember who added them, so a module that is switched
// off can take back its own registration (the last one it made) and leave the others in place.
template <class... Args>
class InteractableCallback {
public:
    using Call = std::function<void(Args...)>;

    void Add(const void* owner, Call call) { m_Calls.push_back({owner, std::move(call)}); }
    void RemoveLast(const void* owner) {
        for (auto it = m_Calls.rbegin(); it != m_Calls.rend(); ++it) {
            if (it->owner != owner) continue;
            m_Calls.erase(std::next(it).base());
            return;
        }
    }
    // A call may add or remove registrations; this invocation keeps the list it started with.
    void Invoke(Args... args) const {
        const std::vector<Entry> calls = m_Calls;
        for (const Entry& entry : calls) entry.call(args...);
    }
    size_t size() const { return m_Calls.size(); }

private:
    struct Entry {
        const void* owner;
        Call call;
    };
    std::vector<Entry> m_Calls;
};

}  // namespace Corvane::Game
