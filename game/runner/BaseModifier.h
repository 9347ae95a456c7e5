#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/core/EventPayload.h"
#include <functional>

namespace Corvane::Game {

class Runner;

// What a modifier is asked to do: boxed values under "Speed", "Height", "Duration" (floats) and
// "Recover" (bool).
using ModifierParameters = Managers::EventPayload;

// Base of the runner's self-tuned movement changes started from scene bindings: a speed change, a
// jump or a flight, each described by a parameter dictionary.
class BaseModifier : public Engine::Component {
public:
    static constexpr const char* kSpeed = "Speed";
    static constexpr const char* kHeight = "Height";
    static constexpr const char* kDuration = "Duration";
    static constexpr const char* kRecover = "Recover";

    void Start() override { Setup(); }

    // Finds the runner among the parents and copies its follower and containers.
    virtual void Setup();
    // Starts the change and returns at once; a change under way is not stopped.
    virtual void StartModify(ModifierParameters params, std::function<void()> callback);
    virtual Engine::Routine DOModify(ModifierParameters params, std::function<void()> callback) = 0;

    Engine::Ref<Engine::SplineFollower> m_SplineController;
    Engine::Ref<Engine::GameObject> m_MovementContainer;
    Engine::Ref<Engine::GameObject> m_RotationContainer;
    Engine::Ref<Runner> m_Runner;

protected:
    // A parameter missing or of another type reads as 0 or false.
    static float Number(const ModifierParameters& params, const char* key);
    static bool Flag(const ModifierParameters& params, const char* key);
};

}  // namespace Corvane::Game
