#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include <functional>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Corvane::Game {

// A taken gate's visible part flying onto its mount on the runner's weapon.
class GateFlight {
public:
    struct Path {
        float duration;
        Engine::Vec3 endEuler;
    };
    // Buff plates, double/triple rings and extra slots; ring gates into a knuckle; the buff plate.
    static constexpr Path kPlate{0.33f, {0, 0, 180}};
    static constexpr Path kRing{0.33f, {359.9f, 0, 180}};
    static constexpr Path kBuffBack{0.5f, {0, 0, 0}};

    // Re-parents `visible` to `mount` keeping its world pose, then eases it each frame into the
    // mount's origin at unit scale and `path.endEuler`, the first step at once, and leaves it there.
    static Engine::Routine Glide(Engine::Transform* visible, Engine::Transform* mount, Path path);
    // Re-parents `visible` to `mount` keeping its world pose, then eases it each frame into the
    // mount's origin at unit scale and `path.endEuler`, the first step at once. On arrival
    // `reward` runs, the part is hidden at its end pose, and `gate` (when given) is deactivated.
    // Run it on a component of the gate so it stops with the gate.
    static Engine::Routine FlyOnto(Engine::Transform* visible, Engine::Transform* mount, Path path,
                                   std::function<void()> reward, Engine::GameObject* gate);
};

}  // namespace Corvane::Game
