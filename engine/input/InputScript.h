#pragma once
#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/input/Input.h"
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A fault in an input script, or a script naming an element that is not there when its time comes.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a tap lands: a point in the reference resolution 1080 x 1920, a label's text or an object path.
struct ScriptTarget {
    std::optional<Vec2> point;
    std::string text;
    std::string path;
    std::string Describe() const;
};

struct ScriptEvent {
    enum class Kind { Tap, Drag, Key } kind = Kind::Tap;
    double time = 0;
    ScriptTarget from;
    Vec2 to{0, 0};
    double seconds = 0;
    // A recorded drag: where the finger is on each frame after it went down; it lifts on the last one.
    std::vector<Vec2> path;
    Key key = Key::None;
};

// Finds the screen centre (window pixels) of the first active element a target names: by label text,
// or of an object found by path. Interface modules register one.
using ElementLocator = std::function<std::optional<Vec2>(const ScriptTarget& target, GameObject* byPath)>;
int AddElementLocator(ElementLocator locator);
void RemoveElementLocator(int id);

// Where a target is on the screen now (window pixels), or nothing when no element or object is there.
std::optional<Vec2> LocateTarget(const ScriptTarget& target);

// Parses the script's JSON list; throws InputScriptError naming the file and the entry.
std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& file);
std::vector<ScriptEvent> LoadInputScript(const std::string& file);
// The JSON list that parses back to `events`.
std::string WriteInputScript(const std::vector<ScriptEvent>& events);

// Feeds a script into Input at the game times it names, in the frame's input phase.
class ScriptedInput final : public Module {
public:
    explicit ScriptedInput(std::vector<ScriptEvent> events);
    void PollInput() override;
    bool finished() const;

private:
    struct Active {
        ScriptEvent event;
        int pointer = 0;
        Vec2 from{0, 0};
        Vec2 to{0, 0};
        bool releaseNext = false;
        size_t step = 0;
    };
    void Begin(const ScriptEvent& e);
    void Advance(Active& a, double now);
    void FollowPath(Active& a);
    Vec2 Place(const ScriptTarget& target) const;

    std::vector<ScriptEvent> m_Events;
    size_t m_Next = 0;
    std::vector<Active> m_Active;
    std::vector<Key> m_KeysToRelease;
    int m_NextPointer = 100;
};

}  // namespace Engine
