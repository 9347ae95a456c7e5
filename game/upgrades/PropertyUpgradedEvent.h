#pragma once
#include "game/data/remote/IncrementalValue.h"
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::IncrementalIdle {

// The notice of a bought level: the ladder's id and the entry of its new level.
class PropertyUpgradedEvent {
public:
    using Listener = std::function<void(const std::string& _propertyId, const IncrementalValue& _value)>;

    // The returned id removes the listener again.
    int AddListener(Listener listener) {
        m_Listeners.emplace_back(++m_LastId, std::move(listener));
        return m_LastId;
    }
    void RemoveListener(int id) {
        std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasListeners() const { return !m_Listeners.empty(); }

    // Calls the listeners as they stood when the call began.
    void Invoke(const std::string& _propertyId, const IncrementalValue& _value) const {
        const auto listeners = m_Listeners;
        for (const auto& entry : listeners) entry.second(_propertyId, _value);
    }

private:
    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_LastId = 0;
};

}  // namespace Corvane::IncrementalIdle
