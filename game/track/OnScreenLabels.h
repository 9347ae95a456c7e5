#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include <string>
#include <vector>

namespace Engine {
class Camera;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

// Slides its object across the main camera's view, from where it was placed, just far enough that
// the camera-facing labels beneath it stay inside the screen: a ring's label must still read when the
// runner hugs the road's edge.
class OnScreenLabels : public Engine::Component {
    VR_COMPONENT(OnScreenLabels)
public:
    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void LateUpdate() override;

    // Kept clear at either side, as a share of the screen's width.
    float m_Margin = 0.02f;

private:
    struct Label {
        Engine::Ref<Engine::TextLabel> label;
        std::string measured;
        float width = 0;
    };
    struct Span {
        float left, right;
    };
    // World units along the camera's right axis, from the object's position; empty labels take no room.
    Span SpanAcross(Engine::Vec3 right);
    float Width(Label& entry);

    Engine::Vec3 m_Rest{0};
    std::vector<Label> m_Labels;
};

}  // namespace Corvane::Game
