/*
 * Sequences lifts as coroutines: set the animation state, await the caller's blend, wait at the
 * top, blend down. Height changes only through blendTo; the arcs themselves write just the
 * runner's animation state, and skip that when the reference is null.
 */
#include "game/runner/LiftArcs.h"

namespace Corvane::Game {

using AnimationState = Runner::AnimationState;

namespace {
void Animate(const Engine::Ref<Runner>& runner, AnimationState state) {
    if (Runner* r = runner.Get()) r->m_AnimState = state;
}
AnimationState StateOf(const Engine::Ref<Runner>& runner) {
    const Runner* r = runner.Get();
    return r ? r->m_AnimState : AnimationState::Idle;
}
}  // namespace

Engine::Routine JumpArc(Engine::Ref<Runner> runner, float height, float duration,
                        std::function<Engine::Routine(float)> blendTo) {
    // Read before Jumping is written, or the state restored after landing would be Jumping itself.
    const AnimationState found = StateOf(runner);
    Animate(runner, AnimationState::Jumping);
    Engine::Routine rise = blendTo(height);
    co_await rise;
    Animate(runner, AnimationState::Flying);
    co_await Engine::Wait::Seconds(duration);
    Animate(runner, AnimationState::Landing);
    Engine::Routine land = blendTo(0);
    co_await land;
    Animate(runner, found);
}

Engine::Routine FlightArc(Engine::Ref<Runner> runner, float height, float duration, bool recover,
                          AnimationState& remembered, std::function<Engine::Routine(float)> blendTo) {
    if (height > 0) {
        // Held by the caller, so a later call with height 0 can land and restore what this
        // take-off found. The referenced variable must therefore live until the routine ends.
        remembered = StateOf(runner);
        Animate(runner, AnimationState::Jumping);
        Engine::Routine rise = blendTo(height);
        co_await rise;
        Animate(runner, AnimationState::Flying);
    } else {
        Animate(runner, AnimationState::Landing);
        Engine::Routine land = blendTo(height);
        co_await land;
        Animate(runner, remembered);
    }
    if (!recover) co_return;
    co_await Engine::Wait::Seconds(duration);
    Animate(runner, AnimationState::Landing);
    Engine::Routine land = blendTo(0);
    co_await land;
    Animate(runner, remembered);
}

}  // namespace Corvane::Game
