#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace Corvane::Game {

class Interactable;

// A piece of behaviour a designer adds to an interactable (on its object or below it) instead of
// writing a subclass; it hears the interactable's interaction, damage and break while enabled.
class BaseInteractableModule : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnInteractionAction() {}
    virtual void OnDamageAction(float) {}
    virtual void OnBreakAction() {}

    bool m_UseModule = false;
    Engine::Ref<Interactable> interactable;
};

}  // namespace Corvane::Game
