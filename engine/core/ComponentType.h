#pragma once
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

private:
    bool Learn(const ComponentType& asked, Cast cast, const Component& sample) const;

    const std::type_info& m_Type;
    uint32_t m_Index;
    mutable std::vector<int8_t> m_Is;  // by the asked type's index: 1 yes, -1 no, 0 not asked yet
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type(typeid(T));
    return type;
}

}  // namespace Engine
