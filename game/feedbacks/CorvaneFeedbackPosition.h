/*
 * Declares a feedback that moves a list of objects through engine routines, with the settings for
 * path, space, clock and curves. Targets are addressed by index, and the same index is the slot in
 * m_Moves that holds the token of a target's running move. isMoving answers from that token alone.
 * The public routines carry no token, while the private Move and CurveMove take one.
 */
#pragma once
#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackBase.h"
#include "engine/ui/RectTransform.h"
#include <vector>

namespace Corvane::Feedbacks {

// Moves its targets from a start to an end position: straight along an easing curve, along three
// per-axis curves, to a destination or between random points; in world, local or interface space.
class CorvaneFeedbackPosition : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackPosition)
public:
    // A value added here also needs an entry in the matching VR_ENUM list below the namespace,
    // where the names are spelled out by hand.
    enum class Modes { AtoB = 0, AlongCurve = 1, ToDestination = 2, RandomDestination = 3, RandomAtoB = 4 };
    enum class Spaces { World = 0, Local = 1, RectTransform = 2 };
    enum class TimeScales { Scaled = 0, Unscaled = 1 };

    CorvaneFeedbackPosition();
    void Reflect(Engine::Reflector& r) override;

    // The getter passes the stored time through the duration multiplier while the setter stores
    // the raw time, so reading back after a set can give another number.
    float feedbackDuration() const override { return ApplyDurationMultiplier(AnimatePositionDuration); }
    void SetFeedbackDuration(float seconds) override { AnimatePositionDuration = seconds; }

    std::vector<Engine::Ref<Engine::GameObject>> AnimatePositionTargets;
    Modes Mode = Modes::AtoB;
    TimeScales TimeScale = TimeScales::Scaled;
    Spaces Space = Spaces::World;
    float AnimatePositionDuration = 0.2f;
    float AnimateDurationBetweenTargets = 0.2f;
    Engine::AnimationCurve AnimatePositionCurve;
    float RemapCurveZero = 0;
    float RemapCurveOne = 1;
    bool AnimateX = false;
    Engine::AnimationCurve AnimatePositionCurveX;
    bool AnimateY = false;
    Engine::AnimationCurve AnimatePositionCurveY;
    bool AnimateZ = false;
    Engine::AnimationCurve AnimatePositionCurveZ;
    bool AllowAdditivePlays = false;
    bool SetInactiveOnFinish = false;
    bool ResetPositionOnFinish = false;
    bool RelativePosition = true;
    Engine::Vec3 InitialPosition{0, 0, 0};
    Engine::Vec3 DestinationPosition{1, 1, 1};
    // Min and max start out equal, so the range between them is the single point (1, 1, 1) until
    // one is changed.
    Engine::Vec3 MinPosition{1, 1, 1};
    Engine::Vec3 MaxPosition{1, 1, 1};
    Engine::Ref<Engine::Transform> InitialPositionTransform;
    Engine::Ref<Engine::Transform> DestinationPositionTransform;
    Engine::PersistentCallback OnObjReached;

    std::vector<Engine::Vec3> NewPositions;
    std::vector<Engine::Ref<Engine::RectTransform>> RectTransforms;
    std::vector<Engine::Vec3> InitialPositions;
    std::vector<Engine::Vec3> DestinationPositions;

    void OnDisable() override;

    virtual Engine::Routine MoveAlongCurve(int i, Engine::Vec3 start, float duration, float intensity);
    virtual void ComputeNewCurvePosition(int i, Engine::Vec3 start, float t, float intensity);
    // The curve is a bare pointer used by a routine that can run over several frames, so it must
    // outlive the move. A member of this component lasts as long as the component does; a
    // temporary would not.
    virtual Engine::Routine MoveFromTo(int i, Engine::Vec3 from, Engine::Vec3 to, float duration,
                                       const Engine::AnimationCurve* curve);
    virtual Engine::Vec3 GetPosition(const Engine::Transform* target) const;
    virtual void SetPosition(int i, Engine::Vec3 position);

    // Whether target i's tracked move is still running.
    bool isMoving(int i) const { return i < static_cast<int>(m_Moves.size()) && m_Moves[i] != 0; }

protected:
    void OnInitialization(Engine::GameObject* owner) override;
    void OnPlay(Engine::Vec3 position, float intensity) override;
    void OnReset() override;

private:
    Engine::Routine IE_AnimateTargets(float intensity);
    void StartMove(int i, float intensity);
    // `token` names a tracked move; 0 one that is not tracked.
    Engine::Routine Move(int i, Engine::Vec3 from, Engine::Vec3 to, float duration, const Engine::AnimationCurve* curve,
                         uint64_t token);
    Engine::Routine CurveMove(int i, Engine::Vec3 start, float duration, float intensity, uint64_t token);
    // The token lets the end of an older move be told from that of a newer one: if m_Moves[i]
    // holds 2, a finish that carries 1 belongs to a move already taken over.
    void FinishMove(int i, Engine::Vec3 end, uint64_t token);
    uint64_t Track(int i);
    Engine::Vec3 RandomPoint() const;
    Engine::GameObject* Target(int i) const;

    // The token of each target's running tracked move, 0 for none; a newer additive play takes over.
    std::vector<uint64_t> m_Moves;
    // Zero marks "no move" in m_Moves and isMoving, so a token given to a tracked move must not be
    // zero.
    uint64_t m_NextToken = 0;
};

}  // namespace Corvane::Feedbacks

VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackPosition::Modes, VR_ENUM_VALUE(AtoB), VR_ENUM_VALUE(AlongCurve),
        VR_ENUM_VALUE(ToDestination), VR_ENUM_VALUE(RandomDestination), VR_ENUM_VALUE(RandomAtoB));
VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackPosition::Spaces, VR_ENUM_VALUE(World), VR_ENUM_VALUE(Local),
        VR_ENUM_VALUE(RectTransform));
VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackPosition::TimeScales, VR_ENUM_VALUE(Scaled), VR_ENUM_VALUE(Unscaled));
