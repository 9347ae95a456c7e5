/*
 * Checks content names part by part, before they can become paths.
 */
#include "engine/core/ContentName.h"

namespace Engine {

namespace {
bool IsPart(std::string_view part) {
    return !part.empty() && part != "." && part != ".." && part.find_first_of("/\\") == std::string_view::npos &&
           part.find('\0') == std::string_view::npos;
}
}  // namespace

bool IsSceneName(std::string_view name) { return IsPart(name); }

bool IsTemplateName(std::string_view name) {
    // "Bars/CurrencyBar" passes as two parts; "/Bars", "Bars/" and "Bars//X" each contain an empty
    // part and fail.
    for (size_t start = 0;;) {
        const size_t slash = name.find('/', start);
        if (!IsPart(name.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace Engine
