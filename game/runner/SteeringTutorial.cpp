/*
 * Shows a tutorial when play starts and takes it down at the first gesture whose leading finger
 * has moved sideways. The PlayStart event leads to OnPlayStart, which shows the hint and adds a
 * gesture listener; OnGesture hides the hint and removes that listener, and OnDisable removes it
 * too. m_GestureListener holds the listener's handle, and 0 means that none is registered.
 */
#include "game/runner/SteeringTutorial.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/game_flow/TutorialManager.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SteeringTutorial);

using Managers::EventManager;
using Managers::TutorialManager;

namespace {
constexpr const char* kPlayStart = "PlayStart";
}  // namespace

void SteeringTutorial::Reflect(Engine::Reflector& r) { r.Field("m_TutorialId", m_TutorialId); }

void SteeringTutorial::OnEnable() { EventManager::StartListening(kPlayStart, {this, &SteeringTutorial::OnPlayStart}); }

void SteeringTutorial::OnDisable() {
    EventManager::StopListening(kPlayStart, {this, &SteeringTutorial::OnPlayStart});
    StopWatching();
}

void SteeringTutorial::OnPlayStart(const Managers::EventPayload*) {
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->ShowTutorial(m_TutorialId);
    // A second PlayStart while still watching shows the hint again but must not add a second
    // listener, whose handle would overwrite the first.
    if (m_GestureListener == 0)
        m_GestureListener = Engine::TouchInput::OnGesture().Add(
            [this](const std::vector<Engine::Finger>& fingers) { OnGesture(fingers); });
}

void SteeringTutorial::OnGesture(const std::vector<Engine::Finger>& fingers) {
    if (fingers.empty() || fingers.front().screenDelta.x == 0) return;
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->HideTutorial(m_TutorialId);
    StopWatching();
}

void SteeringTutorial::StopWatching() {
    if (m_GestureListener == 0) return;
    Engine::TouchInput::OnGesture().Remove(m_GestureListener);
    m_GestureListener = 0;
}

}  // namespace Corvane::Game
