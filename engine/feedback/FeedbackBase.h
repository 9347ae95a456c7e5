#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackTiming.h"
#include <string>

namespace Engine {

class FeedbackSequence;

// One feedback of a FeedbackSequence: a component on the sequence's object. The sequence calls
// Initialization, Play, Stop and ResetFeedback; subclasses override the matching hooks.
class FeedbackBase : public Component {
public:
    bool active = true;  // an inactive feedback does nothing
    std::string label;
    FeedbackTiming timing;

    // Subclasses list these fields first.
    void Reflect(Reflector& r) override;

    virtual void Initialization(GameObject* owner);
    // Ignored while inactive or in cooldown; otherwise plays now or after the initial delay.
    void Play(Vec3 position, float intensity = 1);
    // Cancels a delayed play and runs the stop hook.
    void Stop();
    // Runs the reset hook, except during a cooldown (a play then would be ignored too).
    void ResetFeedback();

    // The length of one play, for the sequence and the normalised time.
    virtual float feedbackDuration() const { return ApplyDurationMultiplier(timing.duration); }
    virtual void SetFeedbackDuration(float seconds) { timing.duration = seconds; }
    // How long the sequence waits at this entry before playing the next ones.
    virtual float holdDuration() const { return 0; }

    float ApplyDurationMultiplier(float seconds) const { return seconds * timing.durationMultiplier; }
    // Frame time and clock of the timescale mode.
    float deltaTime() const;
    double feedbackTime() const;
    bool inCooldown() const;
    // The direction of the current (or next) play.
    bool playingBackwards() const;
    bool playingForwards() const { return !playingBackwards(); }
    // Where a play ends: 1 forwards, 0 backwards.
    float finalNormalizedTime() const { return playingBackwards() ? 0.0f : 1.0f; }
    // 0 to 1 through the current play forwards, 1 to 0 backwards; the final time once it is over.
    float normalizedTime() const;
    bool isPlaying() const;

    GameObject* owner() const { return m_Owner.Get(); }
    FeedbackSequence* sequence() const;
    bool initialized() const { return m_Initialized; }

protected:
    virtual void OnInitialization(GameObject* /*owner*/) {}
    virtual void OnPlay(Vec3 position, float intensity) = 0;
    virtual void OnStop() {}
    virtual void OnReset() {}
    // The play's intensity after the constant-intensity option.
    float Intensity(float intensity) const { return timing.constantIntensity ? 1.0f : intensity; }

private:
    Routine DelayedPlay(Vec3 position, float intensity);
    void PlayNow(Vec3 position, float intensity);
    bool DirectionIsBackwards() const;

    Ref<GameObject> m_Owner;
    Ref<FeedbackSequence> m_Sequence;
    bool m_Initialized = false;
    bool m_Backwards = false;  // fixed when a play is requested
    bool m_Started = false;
    double m_LastRequest = -1e30;
    double m_StartTime = 0;
    double m_DelayEnd = 0;  // a delayed play is pending until then, unless stopped
    RoutineHandle m_Delay;
};

}  // namespace Engine
