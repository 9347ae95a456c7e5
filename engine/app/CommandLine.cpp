/*
 * Turns the argument list into an AppOptions. Two tables keyed by the option's text drive it: one
 * maps an option that takes a value to a small setter, the other maps a switch to the bool it
 * turns on. Number parsing is strict, and a fault in the arguments leaves as
 * std::invalid_argument, so the caller never sees half-filled options. Checks on the finished
 * options wait until the whole list has been read, which lets options come in any order.
 */
#include "engine/app/CommandLine.h"
#include "engine/core/ContentName.h"
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

namespace Engine {

namespace {

// The cast keeps std::isdigit defined for bytes above 127, which would be negative where char is
// signed. Empty text counts as having no digit.
bool StartsWithDigit(const std::string& text) { return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])); }

// Plain decimal only: no sign, blank, hexadecimal, inf or nan, and nothing left over.
double ParseNumber(const std::string& option, const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [used, fault] = std::from_chars(text.data(), end, v, std::chars_format::general);
    // from_chars alone would accept "-1", "inf" and "nan"; the first-digit test turns those away,
    // and ".5" with them. "0x10" stops at the x and "5s" at the s, so used != end rejects both,
    // while "1e3" passes as 1000.
    if (!StartsWithDigit(text) || fault != std::errc() || used != end || !std::isfinite(v))
        throw std::invalid_argument(option + " needs a number of zero or more, got '" + text + "'");
    return v;
}

// As strict for integers: "1.5" stops at the point, and 18446744073709551616, one past the largest
// uint64_t, comes back as a range fault instead of wrapping round.
uint64_t ParseCount(const std::string& option, const std::string& text) {
    uint64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [used, fault] = std::from_chars(text.data(), end, v);
    if (!StartsWithDigit(text) || fault != std::errc() || used != end)
        throw std::invalid_argument(option + " needs a whole number, got '" + text + "'");
    return v;
}
}  // namespace

// The parser does not read this text, so a change to the tables in ParseCommandLine has to be
// repeated here by hand.
std::string UsageText() {
    return "usage: volleyrun [options]\n"
           "  A window needs a display; without one run under xvfb-run -a ./play, or pass --headless.\n"
           "  --headless             run without window, GPU or audio; 1/60 s of game time per frame, as fast\n"
           "                         as the machine allows with --seconds, --frames or --levels, else at real time\n"
           "  --seconds S            quit after S seconds of run time (quitting saves)\n"
           "  --frames N             quit after N frames\n"
           "  --data-dir DIR         the persistent-data folder (default $XDG_DATA_HOME/volleyrun,\n"
           "                         else ~/.local/share/volleyrun)\n"
           "  --content-dir DIR      read scenes, templates and assets from DIR\n"
           "  --scene NAME           boot the named scene instead of the game's boot scene\n"
           "  --remote-config FILE   the remote-configuration source (JSON; else $VOLLEYRUN_REMOTE_CONFIG)\n"
           "  --input-script FILE    timed input (taps, drags, keys) as a JSON list\n"
           "  --trace-events         write every bus event to stderr, one line each\n"
           "  --screenshot FILE      render the frame at --at-seconds S to a PNG and quit\n"
           "  --at-seconds S         game time of the screenshot (default 0); until then each frame is 1/60 s\n"
           "  --seed N               seed of the random generator\n"
           "  --log-level L          info, warning, error, exception or none (default info)\n"
           "  --state-hash           print a hash of every scene object's state at exit\n"
           "  --autoplay             a bot plays the game through taps and drags, deterministic with --seed\n"
           "  --levels N             quit (saving) once N levels are completed\n"
           "  --record-input FILE    write the played input as an input script (replays with the same --seed)\n"
           "  --help                 this text\n"
           "keys in the window: S and D the game's debug keys, F1 (or a three-finger tap) the debug panel\n"
           "  when the remote m_DebugConsole is on, F11 fullscreen, F12 a screenshot, Esc pause\n";
}

AppOptions ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions o;
    using Setter = std::function<void(const std::string&, const std::string&)>;
    // The setters capture o by reference, so they must not outlive this call. Each gets the
    // option's name first, which lets the number parsers name it in their error; the plain text
    // setters ignore it. A repeated option overwrites the earlier value.
    const std::map<std::string, Setter> valued{
        {"--seconds", [&](auto& n, auto& v) { o.seconds = ParseNumber(n, v); }},
        {"--frames", [&](auto& n, auto& v) { o.frames = ParseCount(n, v); }},
        {"--data-dir", [&](auto&, auto& v) { o.dataDir = v; }},
        {"--content-dir", [&](auto&, auto& v) { o.contentDir = v; }},
        {"--scene", [&](auto&, auto& v) { o.scene = v; }},
        {"--remote-config", [&](auto&, auto& v) { o.remoteConfig = v; }},
        {"--input-script", [&](auto&, auto& v) { o.inputScript = v; }},
        {"--screenshot", [&](auto&, auto& v) { o.screenshot = v; }},
        {"--at-seconds", [&](auto& n, auto& v) { o.atSeconds = ParseNumber(n, v); }},
        {"--seed", [&](auto& n, auto& v) { o.seed = ParseCount(n, v); }},
        {"--log-level", [&](auto&, auto& v) { o.logLevel = v; }},
        {"--levels", [&](auto& n, auto& v) { o.levels = ParseCount(n, v); }},
        {"--record-input", [&](auto&, auto& v) { o.recordInput = v; }},
    };
    // Pointers into o: a switch can only be turned on, and repeating it changes nothing.
    const std::map<std::string, bool*> flags{{"--headless", &o.headless},
                                             {"--trace-events", &o.traceEvents},
                                             {"--state-hash", &o.stateHash},
                                             {"--autoplay", &o.autoplay},
                                             {"--help", &o.help}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
        } else if (auto v = valued.find(a); v != valued.end()) {
            // The next argument is taken as the value even when it looks like an option; an empty
            // one counts as missing. The ++i below steps over it, so for "--frames 10 --headless"
            // the loop goes from index 0 straight to index 2.
            if (i + 1 >= args.size() || args[i + 1].empty()) throw std::invalid_argument(a + " needs a value");
            v->second(a, args[++i]);
        } else {
            throw std::invalid_argument("unknown option '" + a + "'");
        }
    }
    // An empty optional never equals 0u, so leaving the option out passes and only an explicit 0
    // is refused.
    if (o.levels == 0u) throw std::invalid_argument("--levels needs a whole number of one or more");
    // Asks whether the option was given, not what it holds, so --at-seconds 0 needs --screenshot
    // too.
    if (o.atSeconds && o.screenshot.empty()) throw std::invalid_argument("--at-seconds needs --screenshot");
    if (!o.scene.empty() && !IsSceneName(o.scene))
        throw std::invalid_argument("--scene takes a scene name, not a path: '" + o.scene + "'");
    // An explicit folder cannot be empty here, as the loop refuses empty values, so the
    // environment is consulted only when the option was left out.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

// A variable set to an empty string counts as unset. With neither variable the result is
// ./.local/share/volleyrun, relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/volleyrun";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/volleyrun";
}


}  // namespace Engine
