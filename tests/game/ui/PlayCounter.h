#pragma once
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackBase.h"

namespace UiTest {

// Counts the plays of the feedback sequence it sits in.
class PlayCounter final : public Engine::FeedbackBase {
    VR_COMPONENT(PlayCounter)
public:
    int plays = 0;

protected:
    void OnPlay(Engine::Vec3, float) override { ++plays; }
};

inline int PlaysOf(const Engine::GameObject& sequence) { return sequence.GetComponent<PlayCounter>()->plays; }

}  // namespace UiTest
