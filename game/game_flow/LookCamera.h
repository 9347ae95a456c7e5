#pragma once
#include "engine/core/Component.h"

// A billboard: turns its object every frame so that its forward axis points away from the main camera.
class LookCamera : public Engine::Component {
    VR_COMPONENT(LookCamera)
public:
    void Update() override;
};
