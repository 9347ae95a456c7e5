#pragma once
#include <vector>

namespace Engine {

// Components that are live (enabled on an active object), with constant-time removal.
template <class T>
class LiveList {
public:
    void Add(T* item, int& index) {
        if (index >= 0) return;
        index = static_cast<int>(m_Items.size());
        m_Items.push_back(item);
    }
    void Remove(int& index) {
        if (index < 0) return;
        T* last = m_Items.back();
        m_Items[static_cast<size_t>(index)] = last;
        IndexOf(last) = index;
        m_Items.pop_back();
        index = -1;
    }
    const std::vector<T*>& items() const { return m_Items; }

private:
    static int& IndexOf(T* item) { return item->m_LiveIndex; }
    std::vector<T*> m_Items;
};

}  // namespace Engine
