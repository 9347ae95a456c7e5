#pragma once
#include "engine/core/Component.h"

namespace Corvane::Debug {

// In the boot scene: the game's debug options join the debug panel as the game starts.
class DebugOptionsBoot : public Engine::Component {
    VR_COMPONENT(DebugOptionsBoot)
public:
    void Awake() override;
};

}  // namespace Corvane::Debug
