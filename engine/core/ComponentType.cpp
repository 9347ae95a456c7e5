/*
 * Gives each component type an index and fills its lookup tables, so a repeated question needs no
 * cast.
 */
#include "engine/core/ComponentType.h"

namespace Engine {

namespace {
uint32_t g_NextIndex = 0;
}  // namespace

ComponentType::ComponentType(const std::type_info& type) : m_Type(type), m_Index(g_NextIndex++) {}

bool ComponentType::Learn(const ComponentType& asked, Cast cast, const Component& sample) const {
    const bool is = cast(sample);
    // Indices are handed out as types are first used, so a type created later can lie past the
    // table's end; slots added on the way start as not asked.
    if (m_Is.size() <= asked.m_Index) m_Is.resize(asked.m_Index + 1, 0);
    m_Is[asked.m_Index] = is ? 1 : -1;
    return is;
}

const void* ComponentType::LearnOffset(const ComponentType& asked, CrossCast cast, const Component& sample) const {
    const void* as = cast(sample);
    if (m_Offsets.size() <= asked.m_Index) m_Offsets.resize(asked.m_Index + 1, kNotAsked);
    m_Offsets[asked.m_Index] = as ? static_cast<const char*>(as) - reinterpret_cast<const char*>(&sample) : kNotOne;
    return as;
}

}  // namespace Engine
