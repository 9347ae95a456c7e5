/*
 * Follows shop items from locked through unlocked to purchased, and checks the callbacks the
 * catalogue fires on the way. Items are looked up by id in the shared ShopData instance; calls on
 * an item change its dynamic data and are announced through callbacks set on the shop. The last
 * test covers the lookups by category and by level.
 */
#include "game/data/shop/ShopData.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Corvane::Data::ShopData;
using Corvane::Data::ShopItem;

namespace ShopDataTest {

// Three items: "cap" (Runner, 100, level 3), "boots" (Runner, 200, level 5), "rifle" (Weapon, 300, level 8).
class Shop : public testing::Test {
protected:
    // Dereferences the result unchecked, so the id has to be in the catalogue.
    ShopItem& Item(const char* id) { return *shop->FindById(id); }

    ::Test::Harness harness{::Test::FixtureDir("shop")};
    // Members are built in the order of their declaration, so the harness with its fixture folder
    // already stands when the instance is fetched.
    ShopData* shop = ShopData::Instance();
};

TEST_F(Shop, ACatalogueItemStartsLockedInTheShopWithNothingPaid) {
    const ShopItem& cap = Item("cap");
    EXPECT_EQ(cap.m_DynamicData.m_State, ShopItem::State::Locked);
    EXPECT_EQ(cap.m_DynamicData.m_UnlockMethod, ShopItem::UnlockMethod::Shop);
    EXPECT_EQ(cap.m_StaticData.m_PayoutMethod, ShopItem::PayoutMethod::Coin);
    EXPECT_EQ(cap.m_DynamicData.m_PaidAmount, 0);
    EXPECT_EQ(static_cast<int>(ShopItem::State::Locked), 1) << "the enumerations start at 1";
}

TEST_F(Shop, PaymentsInPartsCompleteThePurchaseAtThePriceAndClampTheAmountPaid) {
    ShopItem& cap = Item("cap");
    std::vector<std::string> heard;
    shop->onItemPayout = [&](ShopItem* item, int32_t amount) {
        heard.push_back("payout " + item->m_StaticData.m_Id + " " + std::to_string(amount) + " paid " +
                        std::to_string(item->m_DynamicData.m_PaidAmount));
    };
    shop->onItemPurchased = [&](ShopItem* item) { heard.push_back("purchased " + item->m_StaticData.m_Id); };
    cap.Payout(60);
    EXPECT_EQ(cap.m_DynamicData.m_State, ShopItem::State::Locked);
    // The price is 100, so this brings the sum to 120. The payout callback still hears the full 60
    // and the unclamped 120; only then does the purchase set the amount to 100 and announce
    // itself.
    cap.Payout(60);
    EXPECT_EQ(cap.m_DynamicData.m_State, ShopItem::State::Purchased);
    EXPECT_EQ(cap.m_DynamicData.m_PaidAmount, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"payout cap 60 paid 60", "payout cap 60 paid 120", "purchased cap"}));
}

TEST_F(Shop, StateChangesAnnounceThemselvesOnlyToTheCallbacksSet) {
    ShopItem& rifle = Item("rifle");
    rifle.Unlock();
    EXPECT_EQ(rifle.m_DynamicData.m_State, ShopItem::State::Unlocked) << "no callback set";
    std::vector<std::string> heard;
    shop->onItemLocked = [&](ShopItem* item) { heard.push_back("locked " + item->m_StaticData.m_Id); };
    shop->onItemUnlocked = [&](ShopItem* item) { heard.push_back("unlocked " + item->m_StaticData.m_Id); };
    rifle.Lock();
    EXPECT_EQ(rifle.m_DynamicData.m_State, ShopItem::State::Locked);
    rifle.Unlock();
    // Buying directly books the full price of 300 without a payout. No purchase callback is set,
    // so `heard` gains nothing.
    rifle.Purchase();
    EXPECT_EQ(rifle.m_DynamicData.m_PaidAmount, 300);
    EXPECT_EQ(heard, (std::vector<std::string>{"locked rifle", "unlocked rifle"}));
}

TEST_F(Shop, CategoriesAndTheNextLockedItemFollowCatalogueOrder) {
    std::vector<std::string> runner;
    for (const ShopItem* item : shop->GetCategoryItems("Runner")) runner.push_back(item->m_StaticData.m_Id);
    EXPECT_EQ(runner, (std::vector<std::string>{"cap", "boots"}));
    EXPECT_TRUE(shop->GetCategoryItems("runner").empty()) << "ids match exactly";
    // The level index counts from 0 and the items' levels from 1, and an item is next only if its
    // level lies above index + 1. Index 2 is level 3, where "cap" is already due, so "boots"
    // follows; index 7 is level 8 and leaves nothing.
    struct Case {
        int32_t levelIndex;
        const char* category;
        const char* next;
    } cases[] = {{3, nullptr, "boots"}, {1, nullptr, "cap"}, {2, nullptr, "boots"}, {3, "Weapon", "rifle"},
                 {4, "Runner", nullptr}, {7, nullptr, nullptr}, {0, "Hats", nullptr}};
    for (const Case& c : cases) {
        const ShopItem* next = c.category ? shop->GetNextLockedItem(c.levelIndex, c.category)
                                          : shop->GetNextLockedItem(c.levelIndex);
        // A null result becomes the text "none" on both sides, so it can be compared and printed.
        EXPECT_EQ(next ? next->m_StaticData.m_Id : "none", c.next ? c.next : "none")
            << "level index " << c.levelIndex << " " << (c.category ? c.category : "any");
    }
}

}  // namespace ShopDataTest
