#pragma once
#include <algorithm>
#include <span>
#include <vector>

namespace Engine::PhysicsDetail {

// Where an *All query puts what it finds: a vector that grows, or a span the caller owns that keeps
// what fits. Ordered buffers keep the items by `Less`, arrival order among equals; a full span
// drops what would land past its end.
template <class T>
class QueryBuffer {
public:
    explicit QueryBuffer(std::vector<T>& grow) : m_Grow(&grow) {}
    explicit QueryBuffer(std::span<T> fixed) : m_Fixed(fixed) {}

    size_t size() const { return m_Grow ? m_Grow->size() : m_Count; }
    const T* begin() const { return m_Grow ? m_Grow->data() : m_Fixed.data(); }
    const T* end() const { return begin() + size(); }

    void Append(const T& item) { InsertAt(size(), item); }
    template <class Less>
    void InsertOrdered(const T& item, Less less) {
        InsertAt(static_cast<size_t>(std::upper_bound(begin(), end(), item, less) - begin()), item);
    }

private:
    void InsertAt(size_t at, const T& item) {
        if (m_Grow) {
            m_Grow->insert(m_Grow->begin() + static_cast<std::ptrdiff_t>(at), item);
            return;
        }
        if (at >= m_Fixed.size()) return;
        const size_t kept = std::min(m_Count, m_Fixed.size() - 1);
        std::move_backward(m_Fixed.begin() + static_cast<std::ptrdiff_t>(at),
                           m_Fixed.begin() + static_cast<std::ptrdiff_t>(kept),
                           m_Fixed.begin() + static_cast<std::ptrdiff_t>(kept + 1));
        m_Fixed[at] = item;
        m_Count = std::min(m_Count + 1, m_Fixed.size());
    }

    std::vector<T>* m_Grow = nullptr;
    std::span<T> m_Fixed;
    size_t m_Count = 0;
};

}  // namespace Engine::PhysicsDetail
