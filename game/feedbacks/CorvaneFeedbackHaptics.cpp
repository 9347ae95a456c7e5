/*
 * Sends a single call to the haptics service for each play, chosen by HapticType. The position and
 * intensity of the play have no influence on it, and nothing is kept between plays, so there is
 * nothing to stop or reset here.
 */
#include "game/feedbacks/CorvaneFeedbackHaptics.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/HapticsService.h"
#include "game/feedbacks/PlayerSettings.h"

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(CorvaneFeedbackHaptics);

void CorvaneFeedbackHaptics::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("HapticType", HapticType);
    r.Field("ContinuousPlaying", ContinuousPlaying);
    r.Field("ContinuousStartedAt", ContinuousStartedAt);
}

void CorvaneFeedbackHaptics::OnPlay(Engine::Vec3, float) {
    // The player's setting is asked for on each play rather than remembered here.
    if (!IsHapticOn() || !active) return;
    // The preview sounds of HapticSettings are for the editor: the running game plays none of them.
    switch (HapticType) {
        case HapticTypes::Warning: Engine::HapticsService::Warning(); break;
        case HapticTypes::Success: Engine::HapticsService::Success(); break;
        case HapticTypes::Fail: Engine::HapticsService::Failure(); break;
        case HapticTypes::Light: Engine::HapticsService::Light(); break;
        case HapticTypes::Medium: Engine::HapticsService::Medium(); break;
        case HapticTypes::Heavy: Engine::HapticsService::Heavy(); break;
        // Selection is handled here, and so is a value outside the enum.
        default: Engine::HapticsService::Selection(); break;
    }
}

}  // namespace Corvane::Feedbacks
