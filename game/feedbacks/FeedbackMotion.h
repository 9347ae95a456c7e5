#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/feedback/FeedbackBase.h"
#include <initializer_list>
#include <utility>

namespace Corvane::Feedbacks {

// The clock of one animated play: it runs from 0 to the duration forwards, from the duration down to
// 0 backwards, and is over once it leaves that range.
class Journey {
public:
    Journey(float duration, bool backwards)
        : m_Duration(duration), m_Backwards(backwards), m_Time(backwards ? duration : 0.0f) {}

    bool running() const { return m_Time >= 0 && m_Time <= m_Duration; }
    // A zero duration sits at its end at once.
    float normalized() const;
    void Advance(float frameTime) { m_Time += m_Backwards ? -frameTime : frameTime; }

private:
    float m_Duration;
    bool m_Backwards;
    float m_Time;
};

// The frame time a motion feedback advances by: its own unscaled choice overrides the base's mode.
float MotionFrameTime(const Engine::FeedbackBase& feedback, bool unscaled);

// Active, and either live itself or part of a sequence that plays when enabled.
bool MayStartPlay(const Engine::FeedbackBase& feedback);

// The curve's 0 maps to `zero`, its 1 to `one`.
inline float Remap(float v, float zero, float one) { return zero + v * (one - zero); }

// Keys with flat tangents.
Engine::AnimationCurve FlatCurve(std::initializer_list<std::pair<float, float>> keys);

}  // namespace Corvane::Feedbacks
