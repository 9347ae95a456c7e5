#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include <string>

namespace Corvane::Core::UI {

// Shows and hides a hint object; hidden whenever the component is enabled.
class Tutorial : public Engine::Component {
    VR_COMPONENT(Tutorial)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    virtual void Setup();
    virtual void Show();
    virtual void Hide();

    std::string m_Id;
    Engine::Ref<Engine::GameObject> m_TutorialObject;
};

}  // namespace Corvane::Core::UI
