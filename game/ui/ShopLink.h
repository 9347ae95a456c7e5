#pragma once
#include "engine/core/Component.h"

namespace Corvane::UI {

// Lets a button of another screen open the shop.
class ShopLink : public Engine::Component {
    VR_COMPONENT(ShopLink)
public:
    void OpenShop();
};

}  // namespace Corvane::UI
