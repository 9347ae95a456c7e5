#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <functional>

namespace Corvane::Game {

// The container's local y := currentHeight + (targetHeight − currentHeight) × clamp(t, 0, 1).
void SetHeight(Engine::GameObject* container, float currentHeight, float targetHeight, float t);

// From the container's local y where it stands to `targetHeight`, each step written by `apply`
// (current height, target height, t) at the pace of `speed`.
Engine::Routine BlendHeight(Engine::Ref<Engine::GameObject> container, float targetHeight, float speed,
                            std::function<void(float, float, float)> apply);

}  // namespace Corvane::Game
