/*
 * Runs delayed calls and tweens as coroutines that RoutineStarter drives from frame to frame. The
 * public tween methods read or take a start value, choose which property to write, and hand both
 * to one shared coroutine. That coroutine holds its target through a Ref and its callback by
 * value, so neither depends on the caller's variables once the call has returned.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/RoutineStarter.h"
#include "game/core/Utilities.h"

namespace Corvane::Core::Utilities {

using Engine::Transform;
using Engine::Vec3;

namespace {
using Apply = void (*)(Transform&, Vec3);

// Linear from start to target; the frame that reaches `duration` sets the target itself. A destroyed
// target ends the tween without completion.
Engine::Routine Tween(Engine::Ref<Transform> target, Vec3 start, Vec3 end, float duration, Apply apply,
                      std::function<void()> onCompleteAction) {
    // With a duration of 1 and frames of 0.4 s, values are written at 0, 0.4 and 0.8; elapsed then
    // reaches 1.2 and the loop ends.
    float elapsed = 0;
    while (elapsed < duration) {
        // Resolved again after each wait, because the object may have been destroyed while the
        // routine was suspended.
        Transform* transform = target.Get();
        if (!transform) co_return;
        apply(*transform, start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::Wait::NextFrame();
    }
    Transform* transform = target.Get();
    if (!transform) co_return;
    // With a zero or negative duration the loop never runs and nothing is written, yet the
    // completion callback is still called.
    if (duration > 0) apply(*transform, end);
    if (onCompleteAction) onCompleteAction();
}

// Plain functions matching Apply, so that Tween need not know which property it drives.
void SetPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
void SetLocalPosition(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
void SetLocalScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
}  // namespace

// Hands the routine back to the caller, whereas DelayedCall gives it to RoutineStarter.
Engine::Routine Utilities::DODelayedCall(float delay, std::function<void()> _action) {
    co_await Engine::Wait::Seconds(delay);
    if (_action) _action();
}

void Utilities::DelayedCall(float delay, std::function<void()> _action) {
    RoutineStarter::Start(DODelayedCall(delay, std::move(_action)), "Delayed Call");
}

// The start position is read now, not on the first step; whatever else moves the object meanwhile
// is overwritten by the next step.
void Utilities::DOMove(Transform* transform, Vec3 targetPos, float duration, std::function<void()> onCompleteAction) {
    RoutineStarter::Start(Tween(transform, transform->position(), targetPos, duration, &SetPosition,
                                std::move(onCompleteAction)),
                          "Move");
}

void Utilities::DOLocalMove(Transform* transform, Vec3 targetPos, float duration,
                            std::function<void()> onCompleteAction) {
    RoutineStarter::Start(Tween(transform, transform->localPosition(), targetPos, duration, &SetLocalPosition,
                                std::move(onCompleteAction)),
                          "Local Move");
}

void Utilities::DOLocalScale(Transform* transform, Vec3 targetScale, float duration,
                             std::function<void()> onCompleteAction) {
    DOLocalScale(transform, transform->localScale(), targetScale, duration, std::move(onCompleteAction));
}

// The first step writes startScale, so the object jumps there from its current scale.
void Utilities::DOLocalScale(Transform* transform, Vec3 startScale, Vec3 targetScale, float duration,
                             std::function<void()> onCompleteAction) {
    RoutineStarter::Start(Tween(transform, startScale, targetScale, duration, &SetLocalScale,
                                std::move(onCompleteAction)),
                          "Local Scale");
}

}  // namespace Corvane::Core::Utilities
