/*
 * Turns a play request into a call of the subclass's play hook, at once or after a delay, and
 * keeps the clock readings that cooldown, progress and playing state are worked out from. Play
 * records the request time and direction, then reaches PlayNow directly or through the DelayedPlay
 * routine. PlayNow records the start time that normalizedTime and isPlaying measure from. These
 * times are all read from feedbackTime, so they can be compared only while the timescale mode
 * stays the same.
 */
#include "engine/feedback/FeedbackBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackSequence.h"
#include <algorithm>

namespace Engine {

void FeedbackBase::Reflect(Reflector& r) {
    r.Field("active", active);
    r.Field("label", label);
    r.Field("timing", timing);
}

void FeedbackBase::Initialization(GameObject* owner) {
    m_Owner = owner ? owner : gameObject();
    // Has to come before DirectionIsBackwards, which reads the sequence's direction. Without a
    // sequence, FollowSequence plays forwards and OppositeSequence backwards.
    m_Sequence = GetComponent<FeedbackSequence>();
    m_Backwards = DirectionIsBackwards();
    m_Initialized = true;
    OnInitialization(m_Owner.Get());
}

bool FeedbackBase::DirectionIsBackwards() const {
    const FeedbackSequence* s = m_Sequence.Get();
    const bool sequenceBackwards = s && s->direction == SequenceDirection::Backwards;
    switch (timing.playDirection) {
        case FeedbackDirection::FollowSequence: return sequenceBackwards;
        case FeedbackDirection::OppositeSequence: return !sequenceBackwards;
        case FeedbackDirection::AlwaysForwards: return false;
        case FeedbackDirection::AlwaysBackwards: return true;
    }
    return false;
}

float FeedbackBase::deltaTime() const {
    return timing.timescaleMode == FeedbackTimescale::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
}

double FeedbackBase::feedbackTime() const {
    return timing.timescaleMode == FeedbackTimescale::Scaled ? Time::timeAsDouble() : Time::unscaledTimeAsDouble();
}

bool FeedbackBase::inCooldown() const {
    // Counts from the accepted request, not from the end of its delay: with a cooldown of 2 and a
    // request at 10, new ones are refused until the clock reaches 12.
    return timing.cooldownDuration > 0 && feedbackTime() - m_LastRequest < timing.cooldownDuration;
}

bool FeedbackBase::playingBackwards() const { return m_Backwards; }

FeedbackSequence* FeedbackBase::sequence() const { return m_Sequence.Get(); }

void FeedbackBase::Play(Vec3 position, float intensity) {
    if (!active || inCooldown()) return;
    if (!m_Initialized) Initialization(nullptr);
    m_LastRequest = feedbackTime();
    m_Backwards = DirectionIsBackwards();
    if (timing.initialDelay > 0) {
        // A new request replaces one still waiting, so only the latest position and intensity get
        // played.
        StopRoutine(m_Delay);
        m_DelayEnd = m_LastRequest + timing.initialDelay;
        m_Delay = StartRoutine(DelayedPlay(position, intensity));
        return;
    }
    PlayNow(position, intensity);
}

Routine FeedbackBase::DelayedPlay(Vec3 position, float intensity) {
    if (timing.timescaleMode == FeedbackTimescale::Scaled) co_await Wait::Seconds(timing.initialDelay);
    else co_await Wait::SecondsRealtime(timing.initialDelay);
    // Cleared before the hook runs, so a Stop called from inside the hook does not try to stop the
    // routine it is running in.
    m_Delay = {};
    PlayNow(position, intensity);
}

void FeedbackBase::PlayNow(Vec3 position, float intensity) {
    m_Started = true;
    m_StartTime = feedbackTime();
    OnPlay(position, intensity);
}

void FeedbackBase::Stop() {
    if (m_Delay) StopRoutine(m_Delay);
    m_Delay = {};
    m_Started = false;
    OnStop();
}

void FeedbackBase::ResetFeedback() {
    if (inCooldown()) return;
    OnReset();
}

float FeedbackBase::normalizedTime() const {
    if (!m_Started) return playingBackwards() ? 1.0f : 0.0f;
    const float duration = feedbackDuration();
    if (duration <= 0) return finalNormalizedTime();
    // With a duration of 2, half a second after the start gives 0.25 forwards and 0.75 backwards;
    // past the end the clamp holds 1 or 0.
    const float progress = std::clamp(static_cast<float>((feedbackTime() - m_StartTime) / duration), 0.0f, 1.0f);
    return playingBackwards() ? 1.0f - progress : progress;
}

bool FeedbackBase::isPlaying() const {
    // A routine stopped with its deactivated host leaves the handle behind; the clock still ends it.
    if (m_Delay && feedbackTime() < m_DelayEnd) return true;
    // m_Started stays set after a play has run out, so the elapsed time decides; a play of zero
    // duration does not count as playing here.
    return m_Started && feedbackTime() - m_StartTime < feedbackDuration();
}

}  // namespace Engine
