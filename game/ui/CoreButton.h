#pragma once
#include "engine/core/Reflect.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include <string>

namespace Corvane::Core::UI {

// A button that tints every graphic on and below it with its state's colour and plays a click feedback
// on release, unless it is disabled.
class CoreButton : public Engine::Button {
    VR_COMPONENT(CoreButton)
public:
    enum class Type { Default = 0, Outlined = 1, Shadowed = 2, Transparent = 3 };

    void Reflect(Engine::Reflector& r) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    void NormalState();
    void HighLightState();
    void PressState();
    void SelectState();
    void DisableState();
    // Every graphic at once, alpha included, whatever the time scale.
    void ApplyState(Engine::Color _color);

    // "Normal" or "Disabled".
    std::string m_ButtonState = "Normal";
    Engine::Ref<Engine::FeedbackSequence> m_ClickFeedback;

    // The authored style; the running game leaves it alone.
    Engine::Ref<Engine::Image> m_Inline;
    Engine::Ref<Engine::Image> m_Outline;
    Engine::Ref<Engine::Image> m_Shadow;
    Type m_Type = Type::Default;
    Engine::Color m_OutlineColor = Engine::Color::White();
    Engine::Color m_InlineColor = Engine::Color::White();
    Engine::Color m_ShadowColor{0, 0, 0, 0.5f};
    Engine::Vec2 m_ShadowDistance{0, -8};

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
};

}  // namespace Corvane::Core::UI

VR_ENUM(Corvane::Core::UI::CoreButton::Type, VR_ENUM_VALUE(Default), VR_ENUM_VALUE(Outlined), VR_ENUM_VALUE(Shadowed),
        VR_ENUM_VALUE(Transparent));
