/*
 * Moves a list of targets between points, along curves or to random places, in world, local or
 * anchored coordinates. OnInitialization sizes the working arrays, which share the index of the
 * target list, so it has to run before a play can move anything. OnPlay starts a routine that
 * walks the list, and StartMove gives each target its own move routine for the chosen mode. Those
 * routines write through SetPosition frame by frame and close with FinishMove. m_Moves holds a
 * token for each tracked move, which keeps overlapping plays apart.
 */
#include "game/feedbacks/CorvaneFeedbackPosition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedbacks/FeedbackMotion.h"

namespace Corvane::Feedbacks {

using Engine::Vec3;

VR_REGISTER_COMPONENT(CorvaneFeedbackPosition);

namespace {
// Compares the squared length, so anything shorter than 0.00001 counts as zero.
bool IsZero(Vec3 v) { return glm::dot(v, v) < 1e-10f; }
}  // namespace

// The first curve climbs from 0 to 1 for moves between two points, while the axis curves swing out
// to 1 and -1 and come back to 0. Y and Z copy X, so X has to be declared before them: members are
// initialised in the order of their declaration.
CorvaneFeedbackPosition::CorvaneFeedbackPosition()
    : AnimatePositionCurve(FlatCurve({{0, 0}, {0.1f, 0.05f}, {0.9f, 0.95f}, {1, 1}})),
      AnimatePositionCurveX(FlatCurve({{0, 0}, {0.3f, 1}, {0.6f, -1}, {1, 0}})),
      AnimatePositionCurveY(AnimatePositionCurveX),
      AnimatePositionCurveZ(AnimatePositionCurveX) {}

void CorvaneFeedbackPosition::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("AnimatePositionTargets", AnimatePositionTargets);
    r.Field("Mode", Mode);
    r.Field("TimeScale", TimeScale);
    r.Field("Space", Space);
    r.Field("AnimatePositionDuration", AnimatePositionDuration);
    r.Field("AnimateDurationBetweenTargets", AnimateDurationBetweenTargets);
    r.Field("AnimatePositionCurve", AnimatePositionCurve);
    r.Field("RemapCurveZero", RemapCurveZero);
    r.Field("RemapCurveOne", RemapCurveOne);
    r.Field("AnimateX", AnimateX);
    r.Field("AnimatePositionCurveX", AnimatePositionCurveX);
    r.Field("AnimateY", AnimateY);
    r.Field("AnimatePositionCurveY", AnimatePositionCurveY);
    r.Field("AnimateZ", AnimateZ);
    r.Field("AnimatePositionCurveZ", AnimatePositionCurveZ);
    r.Field("AllowAdditivePlays", AllowAdditivePlays);
    r.Field("SetInactiveOnFinish", SetInactiveOnFinish);
    r.Field("ResetPositionOnFinish", ResetPositionOnFinish);
    r.Field("RelativePosition", RelativePosition);
    r.Field("InitialPosition", InitialPosition);
    r.Field("DestinationPosition", DestinationPosition);
    r.Field("MinPosition", MinPosition);
    r.Field("MaxPosition", MaxPosition);
    r.Field("InitialPositionTransform", InitialPositionTransform);
    r.Field("DestinationPositionTransform", DestinationPositionTransform);
    r.Field("OnObjReached", OnObjReached);
}

Engine::GameObject* CorvaneFeedbackPosition::Target(int i) const { return AnimatePositionTargets[i].Get(); }

void CorvaneFeedbackPosition::OnInitialization(Engine::GameObject*) {
    const size_t n = AnimatePositionTargets.size();
    // The arrays are sized even for an inactive feedback, so that their indices always match the
    // targets present at initialisation.
    NewPositions.assign(n, Vec3(0));
    RectTransforms.assign(n, {});
    InitialPositions.assign(n, Vec3(0));
    DestinationPositions.assign(n, Vec3(0));
    m_Moves.assign(n, 0);
    if (!active) return;
    if (n == 0) {
        Engine::Log::Warning("The animate position target for " + name() +
                             " is null, you have to define it in the inspector");
        return;
    }
    // Gathered before the ToDestination return below, because SetPosition needs them in that mode
    // too.
    if (Space == Spaces::RectTransform)
        for (size_t i = 0; i < n; ++i)
            if (Engine::GameObject* target = Target(static_cast<int>(i)))
                RectTransforms[i] = target->GetComponent<Engine::RectTransform>();
    // This mode reads its start and its destination afresh on each play.
    if (Mode == Modes::ToDestination) return;
    if (const Engine::Transform* from = InitialPositionTransform.Get()) InitialPosition = GetPosition(from);
    if (const Engine::Transform* to = DestinationPositionTransform.Get()) DestinationPosition = GetPosition(to);
    for (size_t i = 0; i < n; ++i) {
        const Engine::GameObject* target = Target(static_cast<int>(i));
        // A start of zero stands for none authored, and the target's own position is taken in its
        // place.
        InitialPositions[i] = IsZero(InitialPosition) && target ? GetPosition(target->transform()) : InitialPosition;
    }
}

void CorvaneFeedbackPosition::OnPlay(Vec3, float intensity) {
    if (AnimatePositionTargets.empty() || !MayStartPlay(*this)) return;
    // The intensity matters only to AlongCurve moves; the position of the play is not used.
    StartRoutine(IE_AnimateTargets(intensity));
}

Engine::Routine CorvaneFeedbackPosition::IE_AnimateTargets(float intensity) {
    const int n = static_cast<int>(AnimatePositionTargets.size());
    for (int i = 0; i < n; ++i) {
        // Targets added after the initialisation have no working entries.
        Engine::GameObject* target = Target(i);
        if (target && i < static_cast<int>(m_Moves.size())) {
            // An earlier play may have left the target inactive through SetInactiveOnFinish.
            target->SetActive(true);
            StartMove(i, intensity);
        }
        // The pause follows each entry, the last one and empty ones included. It doesn't wait for
        // the move just started, so moves overlap when they last longer than the pause.
        if (AnimateDurationBetweenTargets > 0 && n > 1) co_await Engine::Wait::Seconds(AnimateDurationBetweenTargets);
        OnObjReached.Invoke();
    }
}

// Gives the target's newest move a fresh token. Tokens count up from 1 at the least, as 0 stands
// for an untracked move.
uint64_t CorvaneFeedbackPosition::Track(int i) { return m_Moves[i] = ++m_NextToken; }

void CorvaneFeedbackPosition::StartMove(int i, float intensity) {
    const float d = feedbackDuration();
    // Holds back a new move while a tracked one is running, unless additive plays are allowed.
    // Only the modes that call Track look at it.
    const bool guarded = isMoving(i) && !AllowAdditivePlays;
    const Vec3 current = GetPosition(Target(i)->transform());
    switch (Mode) {
        case Modes::AtoB:
            if (!guarded)
                StartRoutine(Move(i, InitialPositions[i], DestinationPosition, d, &AnimatePositionCurve, Track(i)));
            break;
        case Modes::AlongCurve:
            if (!guarded) StartRoutine(CurveMove(i, InitialPositions[i], d, Intensity(intensity), Track(i)));
            break;
        case Modes::ToDestination:
            // Overwritten on each play, so a later OnReset returns the target to where its latest
            // move began.
            InitialPositions[i] = current;
            DestinationPositions[i] = RelativePosition ? current + DestinationPosition : DestinationPosition;
            // A destination transform overrides both the authored point and RelativePosition.
            if (const Engine::Transform* to = DestinationPositionTransform.Get()) DestinationPositions[i] = GetPosition(to);
            StartRoutine(MoveFromTo(i, InitialPositions[i], DestinationPositions[i], d, &AnimatePositionCurve));
            break;
        case Modes::RandomDestination: {
            InitialPositions[i] = current;
            const Vec3 r = RandomPoint();
            // With RelativePosition the drawn point is an offset: a target at x = 4 and a draw of
            // -1 lead to x = 3.
            DestinationPositions[i] = RelativePosition ? current + r : r;
            StartRoutine(MoveFromTo(i, InitialPositions[i], DestinationPositions[i], d, &AnimatePositionCurve));
            break;
        }
        case Modes::RandomAtoB:
            if (!guarded) {
                // Both ends are drawn anew for each play, so the target jumps to the first point
                // whatever its place. InitialPositions is left alone and still serves OnReset.
                const Vec3 a = RandomPoint();
                const Vec3 b = RandomPoint();
                StartRoutine(Move(i, a, b, d, &AnimatePositionCurve, Track(i)));
            }
            break;
    }
}

Vec3 CorvaneFeedbackPosition::RandomPoint() const {
    // Each axis is drawn on its own, so the points spread over the whole box between MinPosition
    // and MaxPosition.
    return {Engine::Random::Range(MinPosition.x, MaxPosition.x), Engine::Random::Range(MinPosition.y, MaxPosition.y),
            Engine::Random::Range(MinPosition.z, MaxPosition.z)};
}

Engine::Routine CorvaneFeedbackPosition::MoveFromTo(int i, Vec3 from, Vec3 to, float duration,
                                                    const Engine::AnimationCurve* curve) {
    // Token 0 leaves the move untracked: it neither holds back later plays nor clears the mark of
    // another move.
    return Move(i, from, to, duration, curve, 0);
}

Engine::Routine CorvaneFeedbackPosition::Move(int i, Vec3 from, Vec3 to, float duration,
                                              const Engine::AnimationCurve* curve, uint64_t token) {
    Journey journey(duration, playingBackwards());
    while (journey.running()) {
        // A curve value of 0.5 between 0 and 10 gives 5. Without a curve the target is held at its
        // last worked position until FinishMove sets the end.
        if (curve) NewPositions[i] = from + (to - from) * curve->Evaluate(journey.normalized());
        // Set before the time advances, so the first frame shows the journey's own beginning.
        SetPosition(i, NewPositions[i]);
        journey.Advance(MotionFrameTime(*this, TimeScale == TimeScales::Unscaled));
        co_await Engine::Wait::NextFrame();
    }
    // Frames rarely land exactly on the duration, so the end point is set outright; played
    // backwards, that end is the starting point.
    FinishMove(i, playingBackwards() ? from : to, token);
    co_await Engine::Wait::NextFrame();
}

Engine::Routine CorvaneFeedbackPosition::MoveAlongCurve(int i, Vec3 start, float duration, float intensity) {
    return CurveMove(i, start, duration, intensity, 0);
}

Engine::Routine CorvaneFeedbackPosition::CurveMove(int i, Vec3 start, float duration, float intensity, uint64_t token) {
    Journey journey(duration, playingBackwards());
    while (journey.running()) {
        ComputeNewCurvePosition(i, start, journey.normalized(), intensity);
        journey.Advance(MotionFrameTime(*this, TimeScale == TimeScales::Unscaled));
        co_await Engine::Wait::NextFrame();
    }
    // One more sample at the final time, so the result doesn't depend on the length of the last
    // frame.
    ComputeNewCurvePosition(i, start, finalNormalizedTime(), intensity);
    FinishMove(i, NewPositions[i], token);
    co_await Engine::Wait::NextFrame();
}

void CorvaneFeedbackPosition::ComputeNewCurvePosition(int i, Vec3 start, float t, float intensity) {
    // The intensity scales the range, not the curve: bounds of 0 and 2 at intensity 0.5 become 0
    // and 1.
    const float zero = RemapCurveZero * intensity;
    const float one = RemapCurveOne * intensity;
    const bool animate[3] = {AnimateX, AnimateY, AnimateZ};
    const Engine::AnimationCurve* curves[3] = {&AnimatePositionCurveX, &AnimatePositionCurveY, &AnimatePositionCurveZ};
    Vec3 p = start;
    for (int axis = 0; axis < 3; ++axis) {
        if (!animate[axis]) continue;
        const float r = Remap(curves[axis]->Evaluate(t), zero, one);
        // With a start of 3 and a remapped value of 0.5, the relative result is 3.5 and the
        // absolute one 0.5. An axis that isn't animated keeps its start value.
        p[axis] = RelativePosition ? start[axis] + r : r;
    }
    NewPositions[i] = p;
    SetPosition(i, p);
}

void CorvaneFeedbackPosition::FinishMove(int i, Vec3 end, uint64_t token) {
    SetPosition(i, end);
    if (Engine::GameObject* target = Target(i)) target->SetActive(!SetInactiveOnFinish);
    // With additive plays a newer move may have put its own token here. The older one then leaves
    // it, so the target still counts as moving until the newest move ends.
    if (token != 0 && m_Moves[i] == token) m_Moves[i] = 0;
}

Vec3 CorvaneFeedbackPosition::GetPosition(const Engine::Transform* target) const {
    if (!target) return Vec3(0);
    switch (Space) {
        case Spaces::World: return target->position();
        case Spaces::Local: return target->localPosition();
        case Spaces::RectTransform:
            // Looked up on the object each time, because the transform may be an authored start or
            // destination rather than one of the targets.
            if (const auto* rect = target->gameObject()->GetComponent<Engine::RectTransform>()) {
                const Engine::Vec2 anchored = rect->anchoredPosition();
                return {anchored.x, anchored.y, 0};
            }
            return Vec3(0);
    }
    return Vec3(0);
}

void CorvaneFeedbackPosition::SetPosition(int i, Vec3 position) {
    Engine::GameObject* target = Target(i);
    if (!target) return;
    switch (Space) {
        case Spaces::World: target->transform()->SetPosition(position); break;
        case Spaces::Local: target->transform()->SetLocalPosition(position); break;
        case Spaces::RectTransform:
            // The array is empty until initialisation has run; a target without a RectTransform
            // stays where it is.
            if (!RectTransforms.empty())
                if (Engine::RectTransform* rect = RectTransforms[i].Get()) rect->SetAnchoredPosition({position.x, position.y});
            break;
    }
}

void CorvaneFeedbackPosition::OnReset() {
    if (!ResetPositionOnFinish) return;
    // Bounded by both lists, since targets may have been added or removed after initialisation.
    for (size_t i = 0; i < InitialPositions.size() && i < AnimatePositionTargets.size(); ++i)
        SetPosition(static_cast<int>(i), InitialPositions[i]);
}

// Drops all tokens, so a move cut off before FinishMove can't hold back later plays. One that does
// go on finds its token gone and clears nothing.
void CorvaneFeedbackPosition::OnDisable() { std::fill(m_Moves.begin(), m_Moves.end(), 0); }

}  // namespace Corvane::Feedbacks
