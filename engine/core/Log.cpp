/*
 * Prints messages to stderr when they reach the minimum level, then hands them to the listeners
 * whatever that level is. The shorthand calls all go through Write, which works on one shared
 * state object. A message logged from inside a listener can still be printed but is not delivered
 * to listeners.
 */
#include "engine/core/Log.h"
#include "engine/core/Listeners.h"
#include <cstdio>
#include <map>

namespace Engine {

namespace {
struct LogState {
    LogType level = LogType::Info;
    Listeners<const std::string&, const std::string&, LogType> listeners;
    bool delivering = false;
};
// Built on first use, so code that logs or adds a listener during static initialisation finds it
// ready.
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
        default: return "";
    }
}
}  // namespace

void Log::Info(std::string_view m) { Write(LogType::Info, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }
void Log::Exception(std::string_view m, std::string_view trace) { Write(LogType::Exception, m, trace); }

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = State();
    // The other types already sort below a None level; the second test also silences a message
    // whose own type is None.
    if (type >= s.level && s.level != LogType::None) {
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
        if (!stackTrace.empty())
            std::fprintf(stderr, "%.*s", static_cast<int>(stackTrace.size()), stackTrace.data());
    }
    // A listener that logs must not hear itself.
    if (s.delivering) return;
    s.delivering = true;
    // Listeners take std::string references, so the views are copied once here and the copies
    // shared between them.
    const std::string condition(message), trace(stackTrace);
    s.listeners.Invoke(condition, trace, type);
    s.delivering = false;
}

int Log::AddListener(Listener listener) { return State().listeners.Add(std::move(listener)); }

void Log::RemoveListener(int id) { State().listeners.Remove(id); }
void Log::SetLevel(LogType minimum) { State().level = minimum; }
LogType Log::Level() { return State().level; }

// Matching is exact and lower case, so "Warning" fails; on failure `out` keeps its old value.
bool Log::ParseLevel(const std::string& text, LogType& out) {
    static const std::map<std::string, LogType> names{{"info", LogType::Info},
                                                       {"warning", LogType::Warning},
                                                       {"error", LogType::Error},
                                                       {"exception", LogType::Exception},
                                                       {"none", LogType::None}};
    auto it = names.find(text);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

}  // namespace Engine
