#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include <memory>

namespace Corvane::Managers {

// Waits until a scene load or unload has finished, testing at once and then once per frame.
inline Engine::Routine WaitUntilDone(std::shared_ptr<Engine::AsyncOperation> operation) {
    while (!operation->isDone) co_await Engine::Wait::NextFrame();
}

}  // namespace Corvane::Managers
