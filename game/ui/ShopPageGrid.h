#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Corvane::UI {

// Lays its children out in one row of equal cells, left to right from its left edge.
class ShopPageGrid : public Engine::Component {
    VR_COMPONENT(ShopPageGrid)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;

    void Arrange();

    Engine::Vec2 m_CellSize{1000, 1200};
    Engine::Vec2 m_Spacing{0, 0};
};

}  // namespace Corvane::UI
