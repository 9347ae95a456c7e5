#pragma once
#include "engine/core/Module.h"
#include "engine/input/InputScript.h"
#include <map>
#include <string>
#include <vector>

namespace Engine {

// Writes the input a run was played with (fingers, the mouse, keys, a script or the autoplay bot)
// as an input script: replayed headless with the same seed it plays the same game. Idle unless
// --record-input names a file; it writes the file when the program quits.
class InputRecorder final : public Module {
public:
    static constexpr int kOrder = 405;
    InputRecorder();
    explicit InputRecorder(std::string file);
    void BeforeUpdate() override;
    void Quit() override;

    // What has been played so far; a finger still down ends where it is now.
    const std::vector<ScriptEvent>& events() const { return m_Events; }

private:
    void RecordPointers(double now);
    void Close(size_t event);

    std::string m_File;
    std::vector<ScriptEvent> m_Events;
    std::map<int, size_t> m_Open;  // pointer id -> its event
};

}  // namespace Engine
