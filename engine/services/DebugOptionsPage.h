#pragma once
#include "engine/core/Ref.h"
#include "engine/services/DebugOption.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// One options object registered with the debug panel: its rows, and who hears of an edit.
class DebugOptionsPage {
public:
    // Called after a property of the page was edited, with the field's name.
    using ChangedCallback = std::function<void(const std::string& field)>;

    DebugOptionsPage(int id, Object& target, std::vector<DebugOption> options, ChangedCallback changed);

    int id() const { return m_Id; }
    // Null once the object is destroyed; the panel then drops the page.
    Object* target() const { return m_Target.GetObject(); }
    const std::vector<DebugOption>& options() const { return m_Options; }
    const DebugOption* Find(DebugOption::Kind kind, const std::string& name) const;

    std::optional<DebugValue> Get(const std::string& field) const;
    // Writes the field in place (a number kept within its range), then calls the changed callback.
    // False for a row the page does not have, a destroyed object or a value of another kind.
    bool Set(const std::string& field, DebugValue value);
    // Calls the registered method. False for a button the page does not have or a destroyed object.
    bool Press(const std::string& method) const;

private:
    int m_Id;
    RefBase m_Target;
    std::vector<DebugOption> m_Options;
    ChangedCallback m_Changed;
};

}  // namespace Engine
