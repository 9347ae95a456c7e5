/*
 * Lets a debug page read, edit and trigger only what its option rows list. Get, Set and Press each
 * resolve the target object and look up a row of the right kind before touching anything. Field
 * access then goes through DebugFieldAccess, and buttons through the type registry.
 */
#include "engine/services/DebugOptionsPage.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/DebugFieldAccess.h"
#include <algorithm>

namespace Engine {

namespace {
template <class T>
T ClampTo(T v, double low, double high) {
    return static_cast<T>(std::clamp(static_cast<double>(v), low, high));
}

void KeepInRange(DebugValue& value, const DebugOption& option) {
    if (!option.hasRange()) return;
    std::visit(
        [&](auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Bool counts as arithmetic in C++, so it is excluded by hand. Text, vectors, colours
            // and enumerations pass through unchanged. With a range of 0 to 5, a 7 becomes 5.
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) v = ClampTo(v, option.min, option.max);
        },
        value);
}
}  // namespace

DebugOptionsPage::DebugOptionsPage(int id, Object& target, std::vector<DebugOption> options, ChangedCallback changed)
    : m_Id(id), m_Target{target.GetHandle()}, m_Options(std::move(options)), m_Changed(std::move(changed)) {}

const DebugOption* DebugOptionsPage::Find(DebugOption::Kind kind, const std::string& name) const {
    for (const DebugOption& option : m_Options)
        if (option.kind == kind && option.name == name) return &option;
    // A found row is returned as a pointer into m_Options, valid as long as the page keeps that
    // vector.
    return nullptr;
}

std::optional<DebugValue> DebugOptionsPage::Get(const std::string& field) const {
    Object* object = target();
    if (!object || !Find(DebugOption::Kind::Property, field)) return std::nullopt;
    return DebugFieldAccess::Read(*object, field);
}

bool DebugOptionsPage::Set(const std::string& field, DebugValue value) {
    Object* object = target();
    const DebugOption* option = Find(DebugOption::Kind::Property, field);
    if (!object || !option) return false;
    KeepInRange(value, *option);
    if (!DebugFieldAccess::Write(*object, field, value)) return false;
    // Runs after the write, so a callback that reads the field sees the new, clamped value.
    if (m_Changed) m_Changed(field);
    return true;
}

bool DebugOptionsPage::Press(const std::string& method) const {
    Object* object = target();
    if (!object || !Find(DebugOption::Kind::Button, method)) return false;
    const MethodInvoker* invoker = TypeRegistry::FindMethod(*object, method);
    if (!invoker) return false;
    (*invoker)(*object, nullptr);
    return true;
}

}  // namespace Engine
