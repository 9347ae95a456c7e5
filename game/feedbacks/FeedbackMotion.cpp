/*
 * Shared pieces for animated feedbacks: how far a play has come, which clock moves it, whether it
 * may start, and how its default curves are built.
 */
#include "game/feedbacks/FeedbackMotion.h"
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackSequence.h"
#include <algorithm>

namespace Corvane::Feedbacks {

float Journey::normalized() const {
    // Avoids dividing by zero and gives each direction its own end value.
    if (m_Duration <= 0) return m_Backwards ? 0.0f : 1.0f;
    // The last step usually overshoots: 0.52 s of a 0.5 s play reads 1, not 1.04.
    return std::clamp(m_Time / m_Duration, 0.0f, 1.0f);
}

float MotionFrameTime(const Engine::FeedbackBase& feedback, bool unscaled) {
    return unscaled ? Engine::Time::unscaledDeltaTime() : feedback.deltaTime();
}

bool MayStartPlay(const Engine::FeedbackBase& feedback) {
    if (!feedback.active) return false;
    if (feedback.isActiveAndEnabled()) return true;
    const Engine::FeedbackSequence* sequence = feedback.sequence();
    return sequence && sequence->autoPlayOnEnable;
}

Engine::AnimationCurve FlatCurve(std::initializer_list<std::pair<float, float>> keys) {
    Engine::AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.keys.push_back({time, value, 0, 0});
    return curve;
}

}  // namespace Corvane::Feedbacks
