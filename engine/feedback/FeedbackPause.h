#pragma once
#include "engine/feedback/FeedbackBase.h"

namespace Engine {

// Holds back the entries after it in the sequence for its initial delay plus its pause.
class FeedbackPause final : public FeedbackBase {
    VR_COMPONENT(FeedbackPause)
public:
    float pauseDuration = 1;
    void Reflect(Reflector& r) override;

    float feedbackDuration() const override { return ApplyDurationMultiplier(pauseDuration); }
    void SetFeedbackDuration(float seconds) override { pauseDuration = seconds; }
    float holdDuration() const override { return timing.initialDelay + feedbackDuration(); }

protected:
    void OnPlay(Vec3, float) override {}
};

}  // namespace Engine
