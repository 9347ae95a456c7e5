/*
 * Runs the scale feedback as a routine that writes the target's local scale once a frame. OnPlay
 * either refuses a play or picks the routine: AnimateScale, which gets its values from CurveScale,
 * or ScaleToDestination, which blends towards a fixed scale. Both step a Journey by FrameTime,
 * take InitialScale afresh at their start and write an end value after the loop. OnReset puts
 * InitialScale back.
 */
#include "game/feedbacks/CorvaneFeedbackScale.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedbacks/FeedbackMotion.h"

namespace Corvane::Feedbacks {

using Engine::Vec3;

VR_REGISTER_COMPONENT(CorvaneFeedbackScale);

// The default curve rises from 0 to 1.5 at 0.3 of the time and falls back to 0, so a play with it
// ends where its curve began.
CorvaneFeedbackScale::CorvaneFeedbackScale()
    : AnimateScaleX(FlatCurve({{0, 0}, {0.3f, 1.5f}, {1, 0}})), AnimateScaleY(AnimateScaleX), AnimateScaleZ(AnimateScaleX) {}

void CorvaneFeedbackScale::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("Mode", Mode);
    r.Field("TimeScale", TimeScale);
    r.Field("AnimateScaleTarget", AnimateScaleTarget);
    r.Field("AnimateScaleDuration", AnimateScaleDuration);
    r.Field("RemapCurveZero", RemapCurveZero);
    r.Field("RemapCurveOne", RemapCurveOne);
    r.Field("Offset", Offset);
    r.Field("AnimateX", AnimateX);
    r.Field("AnimateScaleX", AnimateScaleX);
    r.Field("AnimateY", AnimateY);
    r.Field("AnimateScaleY", AnimateScaleY);
    r.Field("AnimateZ", AnimateZ);
    r.Field("AnimateScaleZ", AnimateScaleZ);
    r.Field("AllowAdditivePlays", AllowAdditivePlays);
    r.Field("DestinationScale", DestinationScale);
}

void CorvaneFeedbackScale::OnInitialization(Engine::GameObject*) {
    if (const Engine::Transform* target = AnimateScaleTarget.Get(); active && target) InitialScale = target->localScale();
}

void CorvaneFeedbackScale::OnPlay(Vec3, float intensity) {
    Engine::Transform* target = AnimateScaleTarget.Get();
    if (!target || !MayStartPlay(*this)) return;
    if (m_Scaling && !AllowAdditivePlays) return;
    if (Mode == Modes::ToDestination) {
        StartRoutine(ScaleToDestination());
        return;
    }
    const float k = Intensity(intensity);
    // Raised before the routine starts, because the early exit in AnimateScale lowers it. The
    // other way round, a play with a zero duration could leave the flag up and block later ones.
    m_Scaling = true;
    StartRoutine(AnimateScale(target, feedbackDuration(), RemapCurveZero * k, RemapCurveOne * k));
}

bool CorvaneFeedbackScale::CurvesMissing() const {
    return AnimateScaleX.keys.empty() || AnimateScaleY.keys.empty() || AnimateScaleZ.keys.empty();
}

float CorvaneFeedbackScale::FrameTime() const { return MotionFrameTime(*this, TimeScale == TimeScales::Unscaled); }

// Starts from the current scale so that a switched-off axis keeps what it has. Offset is added
// before the remap: a curve value of 0.5 with an Offset of 0.5 is remapped as 1. Additive mode
// then adds the scale from the start of the play, so a remapped 1.5 on an initial 2 gives 3.5.
Vec3 CorvaneFeedbackScale::CurveScale(Engine::Transform& target, float t, float low, float high) const {
    const bool animate[3] = {AnimateX, AnimateY, AnimateZ};
    const Engine::AnimationCurve* curves[3] = {&AnimateScaleX, &AnimateScaleY, &AnimateScaleZ};
    Vec3 scale = target.localScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (!animate[axis]) continue;
        scale[axis] = Remap(curves[axis]->Evaluate(t) + Offset, low, high);
        if (Mode == Modes::Additive) scale[axis] += InitialScale[axis];
    }
    return scale;
}

Engine::Routine CorvaneFeedbackScale::AnimateScale(Engine::Transform* target, float duration, float low, float high) {
    // All three curves need keys, even one whose axis is off. On this exit the target keeps its
    // scale.
    if (!target || CurvesMissing() || duration == 0) {
        m_Scaling = false;
        co_return;
    }
    // The target may be destroyed during a wait, so it is held through a Ref and tested again
    // after each one.
    const Engine::Ref<Engine::Transform> held(target);
    InitialScale = target->localScale();
    Journey journey(duration, playingBackwards());
    while (journey.running() && held) {
        held->SetLocalScale(CurveScale(*held.Get(), journey.normalized(), low, high));
        journey.Advance(FrameTime());
        co_await Engine::Wait::NextFrame();
    }
    // The loop writes before it advances, so the step that ends the journey writes nothing for the
    // end point; this line does.
    if (Engine::Transform* still = held.Get()) still->SetLocalScale(CurveScale(*still, finalNormalizedTime(), low, high));
    m_Scaling = false;
    co_await Engine::Wait::NextFrame();
}

Engine::Routine CorvaneFeedbackScale::ScaleToDestination() {
    const Engine::Ref<Engine::Transform> target = AnimateScaleTarget;
    const float duration = feedbackDuration();
    if (!target || CurvesMissing() || duration == 0) co_return;
    InitialScale = target->localScale();
    NewScale = InitialScale;
    const bool animate[3] = {AnimateX, AnimateY, AnimateZ};
    const Engine::AnimationCurve* curves[3] = {&AnimateScaleX, &AnimateScaleY, &AnimateScaleZ};
    Journey journey(duration, playingBackwards());
    while (journey.running() && target) {
        for (int axis = 0; axis < 3; ++axis) {
            if (!animate[axis]) continue;
            // The curve is the blend factor between the two scales: from 1 to 0.5, a curve value
            // of 0.5 with no Offset gives 0.75. The remap below acts on this blended scale, not on
            // the curve value.
            const float n = InitialScale[axis] + (DestinationScale[axis] - InitialScale[axis]) *
                                                     (curves[axis]->Evaluate(journey.normalized()) + Offset);
            NewScale[axis] = Remap(n, RemapCurveZero, RemapCurveOne);
        }
        target->SetLocalScale(NewScale);
        journey.Advance(FrameTime());
        co_await Engine::Wait::NextFrame();
    }
    if (Engine::Transform* still = target.Get()) still->SetLocalScale(playingBackwards() ? InitialScale : DestinationScale);
    m_Scaling = false;
}

void CorvaneFeedbackScale::OnReset() {
    if (Engine::Transform* target = AnimateScaleTarget.Get()) target->SetLocalScale(InitialScale);
}

}  // namespace Corvane::Feedbacks
