/*
 * Fills a card once, at Start, from the catalogue item found by m_ItemId, and answers a press with
 * a fixed message.
 */
#include "game/ui/ShopItemCard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/shop/ShopData.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(ShopItemCard);
VR_REGISTER_METHOD(ShopItemCard, OnClick);

void ShopItemCard::Reflect(Engine::Reflector& r) {
    r.Field("m_ItemId", m_ItemId);
    r.Field("m_NameText", m_NameText);
    r.Field("m_PriceText", m_PriceText);
    r.Field("m_Message", m_Message);
}

void ShopItemCard::Start() {
    const Data::ShopData* shop = Data::ShopData::Instance();
    const Data::ShopItem* item = shop ? shop->FindById(m_ItemId) : nullptr;
    // A missing catalogue and an unknown id both end here; the labels then keep the text they had.
    if (!item) {
        Engine::Log::Error("shop card " + name() + ": the catalogue has no item \"" + m_ItemId + "\"");
        return;
    }
    // The item's id serves as its displayed name.
    if (Engine::Text* label = m_NameText.Get()) label->SetText(item->m_StaticData.m_Id);
    if (Engine::Text* price = m_PriceText.Get()) price->SetText(std::to_string(item->m_StaticData.m_Price));
}

void ShopItemCard::OnClick() {
    if (Engine::Text* message = m_Message.Get()) {
        message->SetText(kComingSoon);
        // Nothing in this class switches the message off again.
        message->gameObject()->SetActive(true);
    }
}

}  // namespace Corvane::UI
