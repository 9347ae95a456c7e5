/*
 * Runs the feedbacks found on its own object in order, as one play that holds can split into
 * parts. PlayFeedbacksAt builds the order, resets the entries and hands the list to PlayRange,
 * which plays entries until one asks for a hold. HoldThenPlay waits that hold out and calls
 * PlayRange again from the entry after it. One hold is tracked at a time, in m_Hold, with its end
 * time and choice of clock beside it for isPlaying.
 */
#include "engine/feedback/FeedbackSequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackBase.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_COMPONENT(FeedbackSequence);
VR_REGISTER_METHOD(FeedbackSequence, PlayFeedbacks);
VR_REGISTER_METHOD(FeedbackSequence, StopFeedbacks);
VR_REGISTER_METHOD(FeedbackSequence, ResetFeedbacks);

void FeedbackSequence::Reflect(Reflector& r) {
    r.Field("direction", direction);
    r.Field("autoPlayOnEnable", autoPlayOnEnable);
}

std::vector<FeedbackBase*> FeedbackSequence::feedbacks() const { return gameObject()->GetComponents<FeedbackBase>(); }

void FeedbackSequence::Initialization(GameObject* owner) {
    // Set before the loop, so a feedback that plays the sequence from its initialization hook does
    // not start the initialization over again.
    m_Initialized = true;
    for (FeedbackBase* f : feedbacks()) f->Initialization(owner ? owner : gameObject());
}

void FeedbackSequence::Start() {
    if (!m_Initialized) Initialization();
}

void FeedbackSequence::OnEnable() {
    if (autoPlayOnEnable) PlayFeedbacks();
}

void FeedbackSequence::PlayFeedbacks() { PlayFeedbacksAt(transform()->position(), 1.0f); }

void FeedbackSequence::PlayFeedbacksAt(Vec3 position, float intensity) {
    if (!m_Initialized) Initialization();
    // A new play abandons the rest of an earlier one still waiting at a hold. Entries that play
    // already started are not stopped here, only reset below.
    StopRoutine(m_Hold);
    m_Hold = {};
    Order order;
    for (FeedbackBase* f : feedbacks()) order.emplace_back(f);
    if (direction == SequenceDirection::Backwards) std::reverse(order.begin(), order.end());
    // Each play starts from a clean state; a feedback in cooldown keeps its own.
    for (const auto& f : order) f->ResetFeedback();
    PlayRange(std::move(order), 0, position, intensity);
}

void FeedbackSequence::PlayRange(Order order, size_t next, Vec3 position, float intensity) {
    for (; next < order.size(); ++next) {
        FeedbackBase* f = order[next].Get();
        // The list can wait through a hold, and an entry destroyed in the meantime is skipped.
        if (!f) continue;
        f->Play(position, intensity);
        // An inactive entry does not hold; an active one does, even when its cooldown refused the
        // play.
        const float hold = f->active ? f->holdDuration() : 0.0f;
        if (hold <= 0) continue;
        // Clock() reads this flag, so it has to be set before the end time is computed.
        m_HoldUnscaled = f->timing.timescaleMode == FeedbackTimescale::Unscaled;
        m_HoldEnd = Clock() + hold;
        // With a pause at index 2, entries 0 to 2 are played by this call and the routine goes on
        // from index 3.
        m_Hold = StartRoutine(HoldThenPlay(std::move(order), next + 1, position, intensity));
        return;
    }
}

Routine FeedbackSequence::HoldThenPlay(Order order, size_t next, Vec3 position, float intensity) {
    const double seconds = m_HoldEnd - Clock();
    if (m_HoldUnscaled) co_await Wait::SecondsRealtime(seconds);
    else co_await Wait::Seconds(seconds);
    // Cleared before going on, because PlayRange may reach another hold and store its handle here.
    m_Hold = {};
    PlayRange(std::move(order), next, position, intensity);
}

double FeedbackSequence::Clock() const { return m_HoldUnscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(); }

void FeedbackSequence::StopFeedbacks() {
    // The entries waiting behind a hold must be cancelled as well, or they would play after the
    // stop.
    StopRoutine(m_Hold);
    m_Hold = {};
    for (FeedbackBase* f : feedbacks()) f->Stop();
}

void FeedbackSequence::ResetFeedbacks() {
    for (FeedbackBase* f : feedbacks()) f->ResetFeedback();
}

bool FeedbackSequence::isPlaying() const {
    // A hold stopped with its deactivated host leaves the handle behind; the clock still ends it.
    if (m_Hold && Clock() < m_HoldEnd) return true;
    const auto all = feedbacks();
    return std::any_of(all.begin(), all.end(), [](const FeedbackBase* f) { return f->isPlaying(); });
}

}  // namespace Engine
