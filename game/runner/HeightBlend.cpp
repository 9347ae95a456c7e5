/*
 * Moves a container's local y from where it stands to a target height, with ParameterBlend setting
 * the pace and the caller's function writing each step.
 */
#include "game/runner/HeightBlend.h"
#include "game/runner/ParameterBlend.h"
#include <algorithm>

namespace Corvane::Game {

void SetHeight(Engine::GameObject* container, float currentHeight, float targetHeight, float t) {
    if (!container) return;
    Engine::Transform& transform = *container->transform();
    Engine::Vec3 p = transform.localPosition();
    // From 2 to 6, t = 0.25 gives 3; the clamp makes t = 1.2 end on 6 instead of overshooting.
    p.y = currentHeight + (targetHeight - currentHeight) * std::clamp(t, 0.0f, 1.0f);
    transform.SetLocalPosition(p);
}

Engine::Routine BlendHeight(Engine::Ref<Engine::GameObject> container, float targetHeight, float speed,
                            std::function<void(float, float, float)> apply) {
    // Read once, before the blend: reading y again at each step would blend from a moving start. A
    // missing container counts as height 0.
    const float from = container ? container->transform()->localPosition().y : 0.0f;
    std::function<void(float)> step = [apply, from, targetHeight](float t) { apply(from, targetHeight, t); };
    Engine::Routine blend = ParameterBlend(speed, std::move(step));
    co_await blend;
}

}  // namespace Corvane::Game
