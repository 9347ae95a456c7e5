#pragma once
#include "engine/feedback/FeedbackBase.h"

namespace Corvane::Feedbacks {

// Fires one vibration pattern through the haptics service while the player's haptics are on.
class CorvaneFeedbackHaptics : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackHaptics)
public:
    enum class HapticTypes { Warning = 0, Success = 1, Fail = 2, Light = 3, Medium = 4, Heavy = 5, Selection = 6 };
    enum class Timescales { ScaledTime = 0, UnscaledTime = 1 };

    void Reflect(Engine::Reflector& r) override;

    HapticTypes HapticType = HapticTypes::Light;
    // Authored with the pattern; a play fires one pattern whatever they say.
    bool ContinuousPlaying = false;
    float ContinuousStartedAt = 0;

protected:
    void OnPlay(Engine::Vec3 position, float intensity) override;
};

}  // namespace Corvane::Feedbacks

VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackHaptics::HapticTypes, VR_ENUM_VALUE(Warning), VR_ENUM_VALUE(Success),
        VR_ENUM_VALUE(Fail), VR_ENUM_VALUE(Light), VR_ENUM_VALUE(Medium), VR_ENUM_VALUE(Heavy),
        VR_ENUM_VALUE(Selection));
VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackHaptics::Timescales, VR_ENUM_VALUE(ScaledTime), VR_ENUM_VALUE(UnscaledTime));
