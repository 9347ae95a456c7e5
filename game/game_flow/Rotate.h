#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Spins its object about its own axes.
class Rotate : public Engine::Component {
    VR_COMPONENT(Rotate)
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;

    float speed = 1;
    // Degrees per second at speed 1.
    Engine::Vec3 eulerAngles{0, 0, 0};

private:
    // The step is the same frame after frame at a steady frame rate: its quaternion is kept.
    Engine::Vec3 m_Step{0, 0, 0};
    Engine::Quat m_StepTurn{1, 0, 0, 0};
};
