#pragma once
#include "game/core/BoxedValue.h"
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Corvane::Managers {

// The map a raiser builds for one raise: string keys to boxed values.
class EventPayload {
public:
    EventPayload() = default;
    EventPayload(std::initializer_list<std::pair<const std::string, BoxedValue>> entries) : m_Entries(entries) {}

    void Set(const std::string& key, BoxedValue value) { m_Entries[key] = std::move(value); }
    bool Contains(const std::string& key) const { return m_Entries.count(key) != 0; }
    size_t Count() const { return m_Entries.size(); }

    // By key and type: a pointer type reads a scene object (null when missing, of another type or
    // destroyed); any other type reads a value (empty when missing or of another type).
    template <class T>
    auto Get(const std::string& key) const {
        auto it = m_Entries.find(key);
        if constexpr (std::is_pointer_v<T>) {
            using Target = std::remove_pointer_t<T>;
            return it == m_Entries.end() ? static_cast<T>(nullptr) : it->second.AsObject<Target>();
        } else {
            const T* value = it == m_Entries.end() ? nullptr : it->second.As<T>();
            return value ? std::optional<T>(*value) : std::nullopt;
        }
    }

    // Compact JSON object with the keys in order.
    nlohmann::json ToJson() const;

private:
    std::map<std::string, BoxedValue> m_Entries;
};

}  // namespace Corvane::Managers
