#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace Corvane::UI {

// A short notice about the rewarded advert; it hides itself m_HideDelay seconds after each show.
class RewardedStatePopUp : public Engine::Component {
    VR_COMPONENT(RewardedStatePopUp)
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;

    void Show();
    void Hide();

    Engine::Ref<Engine::GameObject> m_Container;
    float m_HideDelay = 2;
    float m_Time = 0;
};

}  // namespace Corvane::UI
