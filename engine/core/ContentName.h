#pragma once
#include <string_view>

namespace Engine {

// Scenes and templates are named, never located: a name that could step out of its content folder
// (a separator, ".", "..", an absolute or empty part) is refused before it becomes a path.
// A scene name is one part ("Boot"); a template name may be filed under folders ("Bars/CurrencyBar").
bool IsSceneName(std::string_view name);
bool IsTemplateName(std::string_view name);

}  // namespace Engine
