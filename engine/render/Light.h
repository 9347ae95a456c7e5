#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// A scene's directional light as an object: while enabled it gives its scene's light settings its own
// rotation, colour and intensity, so code and content can turn, tint and dim the light like any object.
class Light final : public Component {
    VR_COMPONENT(Light)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    Color color = Color::White();
    float intensity = 1;

private:
    void Apply();

    // Turning a rotation into Euler angles is dear, and a light mostly holds still.
    Quat m_TurnedFrom{0, 0, 0, 0};
    Vec3 m_Turn{0};
};

}  // namespace Engine
