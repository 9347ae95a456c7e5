#pragma once
#include "engine/core/Reflect.h"

namespace Engine {

enum class FeedbackTimescale { Scaled, Unscaled };
// Which way a feedback plays when its sequence plays in a given direction.
enum class FeedbackDirection { FollowSequence, OppositeSequence, AlwaysForwards, AlwaysBackwards };

// The timing options every feedback has.
struct FeedbackTiming {
    FeedbackTimescale timescaleMode = FeedbackTimescale::Scaled;
    float initialDelay = 0;      // seconds between the play request and the play
    float cooldownDuration = 0;  // seconds after a play during which new plays are ignored
    bool constantIntensity = false;  // plays as if the intensity were 1
    FeedbackDirection playDirection = FeedbackDirection::FollowSequence;
    float duration = 0;  // for feedbacks without a duration of their own
    float durationMultiplier = 1;
    void Reflect(Reflector& r);
};

}  // namespace Engine

VR_ENUM(Engine::FeedbackTimescale, VR_ENUM_VALUE(Scaled), VR_ENUM_VALUE(Unscaled));
VR_ENUM(Engine::FeedbackDirection, VR_ENUM_VALUE(FollowSequence), VR_ENUM_VALUE(OppositeSequence),
        VR_ENUM_VALUE(AlwaysForwards), VR_ENUM_VALUE(AlwaysBackwards));
