/*
 * Turns a JSON list of taps, drags and key presses into timed events and back, and plays such
 * events into Input. Loading runs from the file's text through ParseInputScript, which checks each
 * entry and sorts the result by time; WriteInputScript goes the other way. ScriptedInput walks the
 * sorted list once: a poll first carries on what earlier polls started, then begins the events now
 * due. A target given by label or object path is looked up through the registered locators only
 * when its event begins.
 */
#include "engine/input/InputScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

namespace {
// Script points are scaled from this size per axis: in a 540 x 960 window (100, 200) lands on (50,
// 100).
constexpr Vec2 kReference{1080, 1920};

// Built on first use, so a locator can be added during static initialisation. The map is ordered
// by id, so locators are asked in the order they were added.
std::map<int, ElementLocator>& Locators() {
    static std::map<int, ElementLocator> locators;
    return locators;
}

// The index counts from 0 in the order of the file, as entries are read before they are sorted.
[[noreturn]] void Fail(const std::string& file, size_t index, const std::string& what) {
    throw InputScriptError("input script " + file + ": entry " + std::to_string(index) + ": " + what);
}

Vec2 ReadPoint(const nlohmann::json& j, const std::string& file, size_t index, const char* what) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        Fail(file, index, std::string(what) + " must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

ScriptTarget ReadTarget(const nlohmann::json& j, const std::string& file, size_t index, const char* what) {
    ScriptTarget t;
    if (j.is_object()) {
        // With both keys given as strings the text wins and the path is dropped.
        if (j.contains("text") && j["text"].is_string()) t.text = j["text"].get<std::string>();
        else if (j.contains("path") && j["path"].is_string()) t.path = j["path"].get<std::string>();
        else Fail(file, index, std::string(what) + " must be [x, y], {\"text\": …} or {\"path\": …}");
    } else {
        t.point = ReadPoint(j, file, index, what);
    }
    return t;
}

ScriptEvent ReadEvent(const nlohmann::json& j, const std::string& file, size_t index) {
    if (!j.is_object()) Fail(file, index, "must be an object");
    ScriptEvent e;
    if (!j.contains("t") || !j["t"].is_number() || j["t"].get<double>() < 0)
        Fail(file, index, "needs \"t\", a game time of zero or more seconds");
    e.time = j["t"].get<double>();
    if (j.contains("tap")) {
        e.kind = ScriptEvent::Kind::Tap;
        e.from = ReadTarget(j["tap"], file, index, "tap");
    } else if (j.contains("drag")) {
        const auto& d = j["drag"];
        if (!d.is_object() || !d.contains("from") || !(d.contains("to") || d.contains("path")))
            Fail(file, index, "drag needs \"from\" and \"to\" (or a \"path\")");
        e.kind = ScriptEvent::Kind::Drag;
        e.from = ReadTarget(d["from"], file, index, "drag from");
        // A path takes precedence over "to" and "seconds", which are then not even checked: its
        // pace is one point per poll and its last point is the end.
        if (d.contains("path")) {
            if (!d["path"].is_array() || d["path"].empty()) Fail(file, index, "drag \"path\" must be a list of [x, y]");
            for (const auto& point : d["path"]) e.path.push_back(ReadPoint(point, file, index, "drag path point"));
            e.to = e.path.back();
            return e;
        }
        e.to = ReadPoint(d["to"], file, index, "drag to");
        if (d.contains("seconds")) {
            if (!d["seconds"].is_number() || d["seconds"].get<double>() < 0)
                Fail(file, index, "drag \"seconds\" must be a number of zero or more");
            e.seconds = d["seconds"].get<double>();
        }
    } else if (j.contains("key")) {
        e.kind = ScriptEvent::Kind::Key;
        if (!j["key"].is_string()) Fail(file, index, "key must be a key name");
        e.key = KeyFromName(j["key"].get<std::string>());
        // An unknown name stops the load here, so it cannot turn into a press of Key::None at play
        // time.
        if (e.key == Key::None) Fail(file, index, "unknown key '" + j["key"].get<std::string>() + "'");
    } else {
        Fail(file, index, "needs one of \"tap\", \"drag\" or \"key\"");
    }
    return e;
}

// By the ratio, so that at the reference size a point goes through unchanged to the last bit.
Vec2 ToScreen(Vec2 reference) { return reference * (Screen::size() / kReference); }

nlohmann::json PointJson(Vec2 p) { return nlohmann::json::array({p.x, p.y}); }

nlohmann::json TargetJson(const ScriptTarget& t) {
    // Point, then text, then path: the reader fills just one of them, and LocateTarget prefers a
    // point in the same way.
    if (t.point) return PointJson(*t.point);
    if (!t.text.empty()) return {{"text", t.text}};
    return {{"path", t.path}};
}

nlohmann::json EventJson(const ScriptEvent& e) {
    nlohmann::json j{{"t", e.time}};
    if (e.kind == ScriptEvent::Kind::Key) {
        j["key"] = KeyName(e.key);
    } else if (e.kind == ScriptEvent::Kind::Tap) {
        j["tap"] = TargetJson(e.from);
    } else if (!e.path.empty()) {
        // No "to" or "seconds" is written beside a path, as ReadEvent takes the end from the last
        // path point.
        auto path = nlohmann::json::array();
        for (Vec2 p : e.path) path.push_back(PointJson(p));
        j["drag"] = {{"from", TargetJson(e.from)}, {"path", path}};
    } else {
        j["drag"] = {{"from", TargetJson(e.from)}, {"to", PointJson(e.to)}, {"seconds", e.seconds}};
    }
    return j;
}
}  // namespace

std::string ScriptTarget::Describe() const {
    if (!text.empty()) return "the element labelled \"" + text + "\"";
    if (!path.empty()) return "the object \"" + path + "\"";
    return "a point";
}

// Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer locator.
int AddElementLocator(ElementLocator locator) {
    static int next = 1;
    Locators()[next] = std::move(locator);
    return next++;
}

void RemoveElementLocator(int id) { Locators().erase(id); }

std::optional<Vec2> LocateTarget(const ScriptTarget& target) {
    if (target.point) return ToScreen(*target.point);
    GameObject* byPath = nullptr;
    // A path that leads to no object ends the search before a locator is asked; for a text target
    // the locators get a null byPath.
    if (!target.path.empty() && !(byPath = FindObjectByPath(target.path))) return std::nullopt;
    // The first locator with an answer wins.
    for (auto& [id, locate] : Locators())
        if (auto p = locate(target, byPath)) return p;
    return std::nullopt;
}

std::string WriteInputScript(const std::vector<ScriptEvent>& events) {
    // One event a line, so a long recording stays readable and diffs well.
    std::string text = "[";
    // The comma goes before each entry but the first, so none trails; an empty list gives just the
    // brackets and still parses.
    for (size_t i = 0; i < events.size(); ++i) text += (i ? ",\n " : "\n ") + EventJson(events[i]).dump();
    return text + "\n]\n";
}

std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& file) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from nlohmann's exception, so it has to be caught first for the byte
        // position to be reported.
        throw InputScriptError("input script " + file + ": malformed JSON at byte " + std::to_string(e.byte) +
                               ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        throw InputScriptError("input script " + file + ": malformed JSON: " + e.what());
    }
    if (!j.is_array()) throw InputScriptError("input script " + file + ": must be a JSON list of timed events");
    std::vector<ScriptEvent> events;
    for (size_t i = 0; i < j.size(); ++i) events.push_back(ReadEvent(j[i], file, i));
    // PollInput stops at the first event that is not yet due, so the list must ascend in time. The
    // stable sort keeps entries of equal time in file order.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptEvent> LoadInputScript(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw InputScriptError("input script " + file + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseInputScript(buffer.str(), file);
}

// The events are taken as they come, not sorted here: the caller passes them in ascending time.
ScriptedInput::ScriptedInput(std::vector<ScriptEvent> events) : m_Events(std::move(events)) {}

// Starting the last event is not enough: its finger must have lifted and its key gone up, which
// takes at least one more poll.
bool ScriptedInput::finished() const { return m_Next >= m_Events.size() && m_Active.empty() && m_KeysToRelease.empty(); }

Vec2 ScriptedInput::Place(const ScriptTarget& target) const {
    if (auto p = LocateTarget(target)) return *p;
    // Tells a path with no object behind it from an object that exists but that no locator can
    // place on the screen.
    if (!target.path.empty() && !FindObjectByPath(target.path))
        throw InputScriptError("input script: " + target.Describe() + " is not there at " +
                               std::to_string(Time::time()) + " s");
    throw InputScriptError("input script: " + target.Describe() + " is not on the screen at " +
                           std::to_string(Time::time()) + " s");
}

void ScriptedInput::Begin(const ScriptEvent& e) {
    if (e.kind == ScriptEvent::Kind::Key) {
        Input::SetKey(e.key, true);
        m_KeysToRelease.push_back(e.key);
        return;
    }
    // The start is resolved once, here, so the finger does not follow an element that moves later.
    // Each press gets its own pointer id, counting up from 100, so overlapping drags stay apart
    // and 0 is left to mean lifted.
    Active a{e, m_NextPointer++, Place(e.from), {0, 0}, false};
    a.to = e.kind == ScriptEvent::Kind::Drag && e.path.empty() ? ToScreen(e.to) : a.from;
    Input::PointerDown(a.pointer, a.from);
    // A tap goes down in this poll and up in the next; a drag has to reach its end first.
    a.releaseNext = e.kind == ScriptEvent::Kind::Tap;
    m_Active.push_back(a);
}

// Still frames of a recorded drag stay still, as they were when it was played.
void ScriptedInput::FollowPath(Active& a) {
    // One point is used per poll, whatever the clock says. With three points the finger follows
    // the first two and lifts at the third; a single point is a lift straight away.
    const Vec2 at = ToScreen(a.event.path[a.step++]);
    if (a.step < a.event.path.size()) {
        if (at != a.to) Input::PointerMove(a.pointer, at);
        a.to = at;
        return;
    }
    Input::PointerUp(a.pointer, at);
    a.pointer = 0;
}

void ScriptedInput::Advance(Active& a, double now) {
    if (!a.event.path.empty()) return FollowPath(a);
    if (a.releaseNext) {
        Input::PointerUp(a.pointer, a.to);
        a.pointer = 0;
        return;
    }
    // Progress counts from the scripted time, not from the poll that began the drag: with time 2
    // and seconds 0.5, a poll at 2.25 puts the finger halfway. Zero seconds jumps to the end and
    // avoids the division.
    const double progress = a.event.seconds <= 0 ? 1.0 : std::min(1.0, (now - a.event.time) / a.event.seconds);
    Input::PointerMove(a.pointer, a.from + (a.to - a.from) * static_cast<float>(progress));
    // The lift waits for the next poll, so reaching the end and letting go fall on separate
    // frames.
    a.releaseNext = progress >= 1.0;
}

void ScriptedInput::PollInput() {
    for (Key k : m_KeysToRelease) Input::SetKey(k, false);
    m_KeysToRelease.clear();
    // The tiny margin lets an event start on its own frame when rounding leaves the clock just
    // short of its time.
    const double now = Time::timeAsDouble() + 1e-9;
    // Runs before new events begin, so a finger that goes down in this poll is not moved or lifted
    // until the next.
    for (Active& a : m_Active) Advance(a, now);
    // Removal waits until the loop is over, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(m_Active, [](const Active& a) { return a.pointer == 0; });
    while (m_Next < m_Events.size() && m_Events[m_Next].time <= now) Begin(m_Events[m_Next++]);
}

}  // namespace Engine
