#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;

// A component type as lookups see it, one per type. Asked whether its instances are also of another
// type (a base class), it casts one instance the first time and reads its table ever after.
class ComponentType {
public:
    explicit ComponentType(const std::type_info& type);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const std::type_info& type() const { return m_Type; }

    using Cast = bool (*)(const Component&);
    bool Is(const ComponentType& asked, Cast cast, const Component& sample) const {
        if (asked.m_Index < m_Is.size() && m_Is[asked.m_Index] != 0) return m_Is[asked.m_Index] > 0;
        return Learn(asked, cast, sample);
    }

    // An instance as an interface beside Component (a handler of pointer events), or null: the
    // interface's place in the object is the same for every instance of one type, so it is cast once.
    using CrossCast = const void* (*)(const Component&);
    const void* As(const ComponentType& asked, CrossCast cast, const Component& c) const {
        if (asked.m_Index < m_Offsets.size() && m_Offsets[asked.m_Index] != kNotAsked) {
            const std::ptrdiff_t offset = m_Offsets[asked.m_Index];
            return offset == kNotOne ? nullptr : reinterpret_cast<const char*>(&c) + offset;
        }
        return LearnOffset(asked, cast, c);
    }

private:
    static constexpr std::ptrdiff_t kNotAsked = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MAX;

    bool Learn(const ComponentType& asked, Cast cast, const Component& sample) const;
    const void* LearnOffset(const ComponentType& asked, CrossCast cast, const Component& sample) const;

    const std::type_info& m_Type;
    uint32_t m_Index;
    mutable std::vector<int8_t> m_Is;  // by the asked type's index: 1 yes, -1 no, 0 not asked yet
    mutable std::vector<std::ptrdiff_t> m_Offsets;  // by the asked interface's index
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type(typeid(T));
    return type;
}

}  // namespace Engine
