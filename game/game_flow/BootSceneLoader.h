#pragma once
#include "engine/core/Component.h"
#include <string>

namespace Corvane::Managers {

// The one job of the scene "LoaderScene": load the boot scene alone, so the game starts over and its
// whole start-up runs again.
class BootSceneLoader : public Engine::Component {
    VR_COMPONENT(BootSceneLoader)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    std::string m_BootScene = "Boot";
};

}  // namespace Corvane::Managers
