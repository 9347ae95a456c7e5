#pragma once
#include "game/core/Database.h"
#include "game/data/shop/ShopItem.h"
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Data {

// The shop's catalogue: its items in order, their categories, and who hears of an item's changes.
class ShopData : public Core::Data::Database<ShopData, ShopItem> {
    VR_ASSET(ShopData)
public:
    void Reflect(Engine::Reflector& r) override;

    // The items of one category, in catalogue order.
    std::vector<ShopItem*> GetCategoryItems(const std::string& _category) const;
    // The first item, in catalogue order, that unlocks after the current level number; null when none.
    ShopItem* GetNextLockedItem(int32_t _currentLevelIndex, const std::string& _category) const;
    ShopItem* GetNextLockedItem(int32_t _currentLevelIndex) const;
    // The item whose fixed id is `_id`; null when none.
    ShopItem* FindById(const std::string& _id) const;

    std::vector<std::string> m_Categories;
    std::function<void(ShopItem* item)> onItemLocked;
    std::function<void(ShopItem* item)> onItemUnlocked;
    std::function<void(ShopItem* item, int32_t amount)> onItemPayout;
    std::function<void(ShopItem* item)> onItemPurchased;

private:
    ShopItem* FirstLockedAfter(int32_t _currentLevelIndex, const std::string* _category) const;
};

}  // namespace Corvane::Data
