/*
 * Shows the ShopScreen singleton on request; without an instance the request does nothing.
 */
#include "game/ui/ShopLink.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/ShopScreen.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(ShopLink);
VR_REGISTER_METHOD(ShopLink, OpenShop);

void ShopLink::OpenShop() {
    if (ShopScreen* shop = ShopScreen::Instance()) shop->Show();
}

}  // namespace Corvane::UI
