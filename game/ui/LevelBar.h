#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/Text.h"

namespace Corvane::Core::UI {

// Shows the number of the level the player is on.
class LevelBar : public Engine::Component {
    VR_COMPONENT(LevelBar)
public:
    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;
};

}  // namespace Corvane::Core::UI
