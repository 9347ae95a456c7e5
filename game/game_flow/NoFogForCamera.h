#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

// On a camera: that camera draws with the fog switched to AllowFog; the others keep the scene's fog.
class NoFogForCamera : public Engine::Component, public Engine::CameraHooks {
    VR_COMPONENT(NoFogForCamera)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnPreRender(Engine::Camera&) override;
    void OnPostRender(Engine::Camera&) override;

    bool AllowFog = false;

private:
    bool FogOn = false;
};
