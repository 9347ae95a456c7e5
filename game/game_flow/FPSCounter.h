#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Corvane::Managers {

// Shows the frame rate, averaged over real time, as "<n> FPS" on a text.
class FPSCounter : public Engine::Component {
    VR_COMPONENT(FPSCounter)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::Text> m_Text;
    // Seconds of real time between two readings.
    float m_RefreshInterval = 0.5f;

private:
    int m_Frames = 0;
    float m_Elapsed = 0;
};

}  // namespace Corvane::Managers
