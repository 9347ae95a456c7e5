/*
 * Moves shop items between locked, unlocked and purchased, and answers lookups over the catalogue.
 * An item changes its own m_DynamicData first and then calls the matching callback on the ShopData
 * singleton, so a listener sees the new state. The lookups walk m_Items in order, skip empty
 * references and hand out plain pointers.
 */
#include "game/data/shop/ShopData.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Data {

VR_REGISTER_ASSET(ShopItem);
VR_REGISTER_ASSET(ShopData);

void ShopItem::StaticData::Reflect(Engine::Reflector& r) {
    r.Field("m_Id", m_Id);
    r.Field("m_CategoryId", m_CategoryId);
    r.Field("m_PayoutMethod", m_PayoutMethod);
    r.Field("m_Price", m_Price);
}

void ShopItem::DynamicData::Reflect(Engine::Reflector& r) {
    r.Field("m_Id", m_Id);
    r.Field("m_State", m_State);
    r.Field("m_UnlockMethod", m_UnlockMethod);
    r.Field("m_PaidAmount", m_PaidAmount);
    r.Field("m_UnlockLevel", m_UnlockLevel);
}

void ShopItem::Reflect(Engine::Reflector& r) {
    r.Field("m_Icon", m_Icon);
    r.Field("m_Template", m_Template);
    r.Field("m_StaticData", m_StaticData);
    r.Field("m_DynamicData", m_DynamicData);
}

namespace {
ShopData* Catalogue() { return ShopData::Instance(); }
}  // namespace

void ShopItem::Lock() {
    m_DynamicData.m_State = State::Locked;
    // Without a catalogue or a callback the state still changes, only unannounced.
    if (ShopData* shop = Catalogue(); shop && shop->onItemLocked) shop->onItemLocked(this);
}

void ShopItem::Unlock() {
    m_DynamicData.m_State = State::Unlocked;
    if (ShopData* shop = Catalogue(); shop && shop->onItemUnlocked) shop->onItemUnlocked(this);
}

void ShopItem::Payout(int32_t _amount) {
    // With a price of 100 and 80 paid, a payment of 30 makes 110; the payout callback hears 30,
    // then Purchase brings the amount down to 100 and announces the purchase.
    m_DynamicData.m_PaidAmount += _amount;
    if (ShopData* shop = Catalogue(); shop && shop->onItemPayout) shop->onItemPayout(this, _amount);
    if (m_DynamicData.m_PaidAmount >= m_StaticData.m_Price) Purchase();
}

void ShopItem::Purchase() {
    // Makes a direct purchase, with nothing paid before, count as fully paid too.
    m_DynamicData.m_PaidAmount = m_StaticData.m_Price;
    m_DynamicData.m_State = State::Purchased;
    if (ShopData* shop = Catalogue(); shop && shop->onItemPurchased) shop->onItemPurchased(this);
}

void ShopData::Reflect(Engine::Reflector& r) {
    Database::Reflect(r);
    r.Field("m_Categories", m_Categories);
}

std::vector<ShopItem*> ShopData::GetCategoryItems(const std::string& _category) const {
    std::vector<ShopItem*> items;
    for (const auto& item : m_Items)
        if (item && item->m_StaticData.m_CategoryId == _category) items.push_back(item.Get());
    return items;
}

ShopItem* ShopData::FirstLockedAfter(int32_t _currentLevelIndex, const std::string* _category) const {
    for (const auto& item : m_Items) {
        if (!item || (_category && item->m_StaticData.m_CategoryId != *_category)) continue;
        // Adding 1 turns the index into a level number: at index 4 the number is 5, so an item of
        // unlock level 5 is passed over and one of level 6 is returned. m_State is not consulted,
        // and the first match wins even if a later item unlocks sooner.
        if (item->m_DynamicData.m_UnlockLevel > _currentLevelIndex + 1) return item.Get();
    }
    return nullptr;
}

ShopItem* ShopData::GetNextLockedItem(int32_t _currentLevelIndex, const std::string& _category) const {
    return FirstLockedAfter(_currentLevelIndex, &_category);
}

ShopItem* ShopData::GetNextLockedItem(int32_t _currentLevelIndex) const {
    return FirstLockedAfter(_currentLevelIndex, nullptr);
}

ShopItem* ShopData::FindById(const std::string& _id) const {
    for (const auto& item : m_Items)
        if (item && item->m_StaticData.m_Id == _id) return item.Get();
    return nullptr;
}

}  // namespace Corvane::Data
