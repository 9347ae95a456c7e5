#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/EventPayload.h"

namespace Engine {
class FeedbackSequence;
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Corvane::Game {

// The final object on the last platform: reaching that platform shows it through its own camera,
// stops the runner, clears the furthest-platform record and completes the level a moment later.
class EndingObject : public Engine::Component {
    VR_COMPONENT(EndingObject)
public:
    static constexpr float kCompleteDelay = 1.5f;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();

    Engine::Ref<Engine::Transform> m_SpawnContainer;
    Engine::Ref<Engine::VirtualCamera> m_Vcam;
    Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;

private:
    void OnTriggerFinishPlatform(const Managers::EventPayload* _params);
};

}  // namespace Corvane::Game
