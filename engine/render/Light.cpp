#include "engine/render/Light.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

VR_REGISTER_COMPONENT(Light);

void Light::Reflect(Reflector& r) {
    r.Field("color", color);
    r.Field("intensity", intensity);
}

void Light::Apply() const {
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    DirectionalLightSettings& light = RenderSettings::Of(*scene).light;
    light.rotation = transform()->eulerAngles();
    light.color = color;
    light.intensity = intensity;
}

}  // namespace Engine
