/*
 * Wraps a routine in another that awaits it and then destroys the host object, so callers need no
 * clean-up of their own.
 */
#include "game/core/RoutineStarter.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Core {

VR_REGISTER_COMPONENT(RoutineStarter);

namespace {
// Parameters are taken by value because the coroutine outlives the call that starts it.
Engine::Routine RunThenDestroy(Engine::Routine routine, Engine::Ref<Engine::GameObject> host) {
    co_await routine;
    Engine::Destroy(host.Get());
}
}  // namespace

RoutineStarter* RoutineStarter::Start(Engine::Routine routine, const std::string& _name) {
    auto* host = Engine::GameObject::Create(_name + "_routine")->AddComponent<RoutineStarter>();
    host->RunRoutine(std::move(routine));
    return host;
}

void RoutineStarter::RunRoutine(Engine::Routine routine) {
    StartRoutine(RunThenDestroy(std::move(routine), gameObject()));
}

}  // namespace Corvane::Core
