#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include <string>

namespace Corvane::Core {

// A throw-away host for one routine. The host belongs to the scene that was active when it was made,
// so unloading that scene stops the routine where it stands, with no callback at its end.
class RoutineStarter : public Engine::Component {
    VR_COMPONENT(RoutineStarter)
public:
    using Engine::Component::Start;
    // Runs `routine` on a new object named `_name` + "_routine", destroyed once the routine ends.
    static RoutineStarter* Start(Engine::Routine routine, const std::string& _name);
    // Runs `routine` on this host, destroyed once the routine ends.
    void RunRoutine(Engine::Routine routine);
};

}  // namespace Corvane::Core
