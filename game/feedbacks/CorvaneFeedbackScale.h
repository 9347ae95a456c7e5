/*
 * Holds the settings and running state of a scale feedback for a single target. The flag m_Scaling
 * links the calls: while it is up, OnPlay refuses a new play unless AllowAdditivePlays is set.
 * InitialScale is shared as well, as the base for additive and destination plays and as the scale
 * a reset restores.
 */
#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackBase.h"

namespace Corvane::Feedbacks {

// Animates one target's local scale from three per-axis curves, absolute or added to its scale, or
// towards a destination scale.
class CorvaneFeedbackScale : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackScale)
public:
    enum class Modes { Absolute = 0, Additive = 1, ToDestination = 2 };
    enum class TimeScales { Scaled = 0, Unscaled = 1 };

    CorvaneFeedbackScale();
    void Reflect(Engine::Reflector& r) override;

    float feedbackDuration() const override { return ApplyDurationMultiplier(AnimateScaleDuration); }
    void SetFeedbackDuration(float seconds) override { AnimateScaleDuration = seconds; }

    Modes Mode = Modes::Absolute;
    TimeScales TimeScale = TimeScales::Scaled;
    Engine::Ref<Engine::Transform> AnimateScaleTarget;
    float AnimateScaleDuration = 0.2f;
    // For a curve play both ends are multiplied by the intensity factor first: at 0.5 the default
    // range of 1 to 2 becomes 0.5 to 1.
    float RemapCurveZero = 1;
    float RemapCurveOne = 2;
    float Offset = 0;
    bool AnimateX = true;
    // Must stay declared above the Y and Z curves: the constructor copies them from this one, and
    // members are initialised in declaration order.
    Engine::AnimationCurve AnimateScaleX;
    bool AnimateY = true;
    Engine::AnimationCurve AnimateScaleY;
    bool AnimateZ = true;
    Engine::AnimationCurve AnimateScaleZ;
    bool AllowAdditivePlays = false;
    Engine::Vec3 DestinationScale{0.5f, 0.5f, 0.5f};
    Engine::Vec3 InitialScale{1, 1, 1};
    Engine::Vec3 NewScale{1, 1, 1};

    // A flag left up by a routine that was cut short would make OnPlay refuse later non-additive
    // plays, so it is lowered here.
    void OnDisable() override { m_Scaling = false; }
    // While a tracked scale routine runs.
    bool isScaling() const { return m_Scaling; }

    virtual Engine::Routine ScaleToDestination();
    virtual Engine::Routine AnimateScale(Engine::Transform* target, float duration, float low, float high);

protected:
    void OnInitialization(Engine::GameObject* owner) override;
    void OnPlay(Engine::Vec3 position, float intensity) override;
    void OnReset() override;

private:
    bool CurvesMissing() const;
    Engine::Vec3 CurveScale(Engine::Transform& target, float t, float low, float high) const;
    float FrameTime() const;

    bool m_Scaling = false;
};

}  // namespace Corvane::Feedbacks

VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackScale::Modes, VR_ENUM_VALUE(Absolute), VR_ENUM_VALUE(Additive),
        VR_ENUM_VALUE(ToDestination));
VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackScale::TimeScales, VR_ENUM_VALUE(Scaled), VR_ENUM_VALUE(Unscaled));
