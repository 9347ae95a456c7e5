/*
 * Moves a gate's part onto a mount over a fixed time, then pays out and hides the gate. FlyOnto
 * waits for Glide to finish before it runs the reward.
 */
#include "game/track/GateFlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include <algorithm>
#include <glm/common.hpp>

namespace Corvane::Game {

Engine::Routine GateFlight::Glide(Engine::Transform* visible, Engine::Transform* mount, Path path) {
    // Held as a reference because the part can go away between frames; the loop ends when it does.
    const Engine::Ref<Engine::Transform> part(visible);
    // Must come before the local pose is read: the start values are then in the mount's space, and
    // the part follows the mount as it moves.
    visible->SetParent(mount, true);
    const Engine::Vec3 startPosition = visible->localPosition();
    const Engine::Vec3 startScale = visible->localScale();
    const Engine::Vec3 startEuler = visible->localEulerAngles();
    const Engine::Vec3 endPosition(0), endScale(1);
    float elapsed = 0;
    while (part) {
        elapsed += Engine::Time::deltaTime();
        const float t = std::clamp(elapsed / path.duration, 0.0f, 1.0f);
        part->SetLocalPosition(glm::mix(startPosition, endPosition, t));
        part->SetLocalScale(glm::mix(startScale, endScale, t));
        // Angles are mixed axis by axis, not along the shortest turn, so going from 0 to 359.9 is
        // almost a full spin.
        part->SetLocalEulerAngles(glm::mix(startEuler, path.endEuler, t));
        if (elapsed >= path.duration) break;
        co_await Engine::Wait::NextFrame();
    }
    if (!part) co_return;
    part->SetLocalPosition(endPosition);
    part->SetLocalScale(endScale);
    part->SetLocalEulerAngles(path.endEuler);
}

Engine::Routine GateFlight::FlyOnto(Engine::Transform* visible, Engine::Transform* mount, Path path,
                                    std::function<void()> reward, Engine::GameObject* gate) {
    const Engine::Ref<Engine::Transform> part(visible);
    const Engine::Ref<Engine::GameObject> owner(gate);
    co_await Glide(visible, mount, path);
    // A part lost on the way brings no reward and leaves the gate active.
    if (!part) co_return;
    if (reward) reward();
    part->gameObject()->SetActive(false);
    if (owner) owner->SetActive(false);
}

}  // namespace Corvane::Game
