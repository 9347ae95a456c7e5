#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"
#include <cstdint>
#include <string>

namespace Corvane::Data {

// One article of the shop: what it is and costs, and where the player stands with it.
class ShopItem : public Engine::Asset {
    VR_ASSET(ShopItem)
public:
    enum class State : int32_t { Locked = 1, Unlocked = 2, Purchased = 3 };
    enum class UnlockMethod : int32_t { Shop = 1, Progressive = 2, SpecialOffer = 3, Prize = 4 };
    enum class PayoutMethod : int32_t { Coin = 1, Key = 2, Ads = 3 };

    struct StaticData {
        void Reflect(Engine::Reflector& r);
        std::string m_Id;
        std::string m_CategoryId;
        PayoutMethod m_PayoutMethod = PayoutMethod::Coin;
        int32_t m_Price = 0;
    };

    struct DynamicData {
        void Reflect(Engine::Reflector& r);
        std::string m_Id;
        State m_State = State::Locked;
        UnlockMethod m_UnlockMethod = UnlockMethod::Shop;
        int32_t m_PaidAmount = 0;
        // The level number from which the item is on offer.
        int32_t m_UnlockLevel = 0;
    };

    void Reflect(Engine::Reflector& r) override;

    // Each announces itself through the catalogue's callback, when one is set.
    void Lock();
    void Unlock();
    // Pays a part of the price; the part that reaches the price completes the purchase.
    void Payout(int32_t _amount);
    // The paid amount becomes exactly the price.
    void Purchase();

    Engine::Ref<Engine::Sprite> m_Icon;
    Engine::TemplateRef m_Template;
    StaticData m_StaticData;
    DynamicData m_DynamicData;
};

}  // namespace Corvane::Data

VR_ENUM(Corvane::Data::ShopItem::State, VR_ENUM_VALUE(Locked), VR_ENUM_VALUE(Unlocked), VR_ENUM_VALUE(Purchased));
VR_ENUM(Corvane::Data::ShopItem::UnlockMethod, VR_ENUM_VALUE(Shop), VR_ENUM_VALUE(Progressive),
        VR_ENUM_VALUE(SpecialOffer), VR_ENUM_VALUE(Prize));
VR_ENUM(Corvane::Data::ShopItem::PayoutMethod, VR_ENUM_VALUE(Coin), VR_ENUM_VALUE(Key), VR_ENUM_VALUE(Ads));
