#pragma once
#include "engine/core/Component.h"
#include "engine/input/TouchInput.h"
#include "game/core/EventPayload.h"
#include <string>
#include <vector>

namespace Corvane::Game {

// The steering hint of a level: shown through the tutorial manager when play starts, hidden after
// the player's first sideways drag.
class SteeringTutorial : public Engine::Component {
    VR_COMPONENT(SteeringTutorial)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The id of the tutorial object that shows the hint.
    std::string m_TutorialId;

private:
    void OnPlayStart(const Managers::EventPayload* _params);
    void OnGesture(const std::vector<Engine::Finger>& fingers);
    void StopWatching();

    int m_GestureListener = 0;
};

}  // namespace Corvane::Game
