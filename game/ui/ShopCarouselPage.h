#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI {

// One page of a shop carousel.
class ShopCarouselPage : public Engine::Component {
    VR_COMPONENT(ShopCarouselPage)
public:
    void Awake() override;

    Engine::Ref<Engine::RectTransform> m_Rect;
};

}  // namespace Corvane::UI
