#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include <string>

namespace Corvane::UI {

// A shop page's card for one catalogue item: its name and price from the catalogue. Buying has no
// effect in the game yet, so a press says so instead of taking coins.
class ShopItemCard : public Engine::Component {
    VR_COMPONENT(ShopItemCard)
public:
    static constexpr const char* kComingSoon = "COMING SOON";

    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    void OnClick();

    std::string m_ItemId;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_PriceText;
    // The page's notice line.
    Engine::Ref<Engine::Text> m_Message;
};

}  // namespace Corvane::UI
