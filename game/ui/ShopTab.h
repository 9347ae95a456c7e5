#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackSequence.h"
#include "game/ui/CoreButton.h"

namespace Corvane::UI {

// One tab of the shop: its content and the button that selects it.
class ShopTab : public Engine::Component {
    VR_COMPONENT(ShopTab)
public:
    void Reflect(Engine::Reflector& r) override;

    virtual void Show();
    virtual void Hide();
    bool m_IsActive() const;

    Engine::Ref<Engine::GameObject> m_Container;
    Engine::Ref<Core::UI::CoreButton> m_Button;
    Engine::Ref<Engine::FeedbackSequence> m_BtnShowFeedback;
    Engine::Ref<Engine::FeedbackSequence> m_BtnHideFeedback;
};

}  // namespace Corvane::UI
