#pragma once
#include "engine/core/Template.h"
#include "game/track/BaseInteractableModule.h"
#include <cstdint>

namespace Engine {
class FeedbackSequence;
class Transform;
}  // namespace Engine

namespace Corvane::Game {

// A decorative hat worn by the interactable that falls off when it is touched, hit or broken.
class ModuleDropHat : public BaseInteractableModule {
    VR_COMPONENT(ModuleDropHat)
public:
    enum class DropType : int32_t { AfterInteraction = 0, AfterDamage = 1, AfterBroke = 2 };

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnInteractionAction() override;
    void OnDamageAction(float damage) override;
    void OnBreakAction() override;

    void CustomizeHatObject();
    void DropHat();

    DropType m_DropType = DropType::AfterInteraction;
    Engine::TemplateRef m_RefHatObject;
    Engine::Ref<Engine::Transform> m_HatObjectContainer;
    Engine::Ref<Engine::FeedbackSequence> m_DropHatFeedbacks;
};

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::ModuleDropHat::DropType, VR_ENUM_VALUE(AfterInteraction), VR_ENUM_VALUE(AfterDamage),
        VR_ENUM_VALUE(AfterBroke));
