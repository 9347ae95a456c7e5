#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackSequence.h"
#include <string>

namespace Corvane::Core::UI {

// The settings button with its panel of sound and haptics switches.
class SettingsBar : public Engine::Component {
    VR_COMPONENT(SettingsBar)
public:
    void Reflect(Engine::Reflector& r) override;
    void FixedUpdate() override;

    // Opens the panel when it is closed, closes it when it is open.
    void OnClickBtn();
    void OnClickBtnHaptic();
    void OnClickBtnSound();

    Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;
    Engine::Ref<Engine::FeedbackSequence> m_HideFeedback;
    Engine::Ref<Engine::GameObject> m_HapticDisableIcon;
    Engine::Ref<Engine::GameObject> m_SoundDisableIcon;
    bool Shown = false;

private:
    static void SendEvent(const std::string& name);
};

}  // namespace Corvane::Core::UI
