#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include <vector>

namespace Engine {

class FeedbackBase;

enum class SequenceDirection { Forwards, Backwards };

// Plays the feedbacks on its own object as one, in component order (reversed when playing
// backwards). Every entry starts at once, each after its own initial delay, except that an entry
// with a hold (a pause) holds back the entries after it for its duration.
class FeedbackSequence final : public Component {
    VR_COMPONENT(FeedbackSequence)
public:
    SequenceDirection direction = SequenceDirection::Forwards;
    bool autoPlayOnEnable = false;

    void Reflect(Reflector& r) override;

    // Initialises every feedback with the owner (this object when null). Done by Start, or by the
    // first play, when not called before.
    void Initialization(GameObject* owner = nullptr);
    // At this object's position, with intensity 1.
    void PlayFeedbacks();
    void PlayFeedbacksAt(Vec3 position, float intensity = 1);
    void StopFeedbacks();
    void ResetFeedbacks();
    // While a hold is running or any feedback is within its delay or duration.
    bool isPlaying() const;

    std::vector<FeedbackBase*> feedbacks() const;

    void Start() override;
    void OnEnable() override;

private:
    using Order = std::vector<Ref<FeedbackBase>>;
    // Plays entries from `next` on; at an entry that holds, the rest wait in a routine.
    void PlayRange(Order order, size_t next, Vec3 position, float intensity);
    Routine HoldThenPlay(Order order, size_t next, Vec3 position, float intensity);
    double Clock() const;

    bool m_Initialized = false;
    RoutineHandle m_Hold;
    double m_HoldEnd = 0;
    bool m_HoldUnscaled = false;
};

}  // namespace Engine

VR_ENUM(Engine::SequenceDirection, VR_ENUM_VALUE(Forwards), VR_ENUM_VALUE(Backwards));
