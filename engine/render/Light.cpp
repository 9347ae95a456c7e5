/*
 * Copies a light's rotation, colour and intensity into its scene's render settings, turning the
 * rotation into Euler angles only when it has changed.
 */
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

void Light::Apply() {
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    DirectionalLightSettings& light = RenderSettings::Of(*scene).light;
    const Quat rotation = transform()->rotation();
    // The cached quaternion starts as all zeros, which no unit rotation equals, so the first call
    // converts.
    if (rotation != m_TurnedFrom) {
        m_TurnedFrom = rotation;
        m_Turn = EulerFromQuat(rotation);
    }
    light.rotation = m_Turn;
    light.color = color;
    light.intensity = intensity;
}

}  // namespace Engine
