#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/core/ShownNumber.h"
#include <string>

namespace Engine {
class TextLabel;
}

namespace Corvane::Game {

class Interactable;

// A world-space number over an interactable that eases towards its damage module's health: it
// counts up when the object is first shown and down after each hit.
class InteractableHealthIndicator : public Engine::Component {
    VR_COMPONENT(InteractableHealthIndicator)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void Update() override;

    void UpdateElements();
    void Setup() {}

    float m_LerpSpeed = 3;
    std::string m_PretFix;
    std::string m_PostFix;
    Engine::Ref<Engine::TextLabel> m_TxtValue;
    float m_CurrentValue = 0;
    Engine::Ref<Interactable> interactable;
    bool hitted = false;
    bool runnerStarted = false;

private:
    Core::Data::ShownNumber m_Shown;
};

}  // namespace Corvane::Game
