/*
 * Lets tests compare lifecycle hooks as plain text. Recorders on any object append to one static
 * list in the order the hooks arrive, and TakeEvents hands that list over and empties it.
 */
#pragma once
#include "engine/core/GameObject.h"
#include <string>
#include <vector>

namespace Test {

// Writes "<object>.<hook>" for every lifecycle hook it receives.
class Recorder : public Engine::Component {
    VR_COMPONENT(Recorder)
public:
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* hook) { Events().push_back(name() + "." + hook); }
};

// Records the hooks of the next operation only.
inline std::vector<std::string> TakeEvents() {
    // This has to be a copy: Events returns a reference to the shared list, which the next line
    // clears.
    auto out = Recorder::Events();
    Recorder::Events().clear();
    return out;
}

}  // namespace Test
