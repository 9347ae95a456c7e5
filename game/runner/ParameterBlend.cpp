/*
 * Calls step, advances t and waits for the frame's end; the test comes last, so step(0) runs even
 * at a very high rate.
 */
#include "game/runner/ParameterBlend.h"
#include "engine/core/Time.h"

namespace Corvane::Game {

namespace {
constexpr float kBlendEnd = 1.1f;
}  // namespace

Engine::Routine ParameterBlend(float rate, std::function<void(float t)> step) {
    float t = 0;
    do {
        step(t);
        t += rate * Engine::Time::deltaTime();
        co_await Engine::Wait::EndOfFrame();
    } while (t < kBlendEnd);
}

}  // namespace Corvane::Game
