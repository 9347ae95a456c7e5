#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace Corvane::UI {

// Keeps a container of debug controls shown exactly while the remote debug flag is on.
class DebugVisibility : public Engine::Component {
    VR_COMPONENT(DebugVisibility)
public:
    void Reflect(Engine::Reflector& r) override;
    // At once on enabling, so the controls never flash for a frame.
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::GameObject> m_Container;

private:
    void Refresh();
};

}  // namespace Corvane::UI
