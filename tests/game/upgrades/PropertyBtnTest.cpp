/*
 * Tests the upgrade button inside a running engine, from the coins in the player data to what the
 * button shows and what analytics receives. The fixture starts the harness and the manager; a test
 * then sets the balance, builds a Rig and steps a frame before it reads or presses the button.
 * Player data is reached through a singleton, so coins written by a test are the coins the button
 * spends. The last test uses the shipped content instead and follows a purchase through to the
 * shooter's shot data.
 */
#include "engine/core/GameObject.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/data/PlayerData.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/ui/CoreButton.h"
#include "game/upgrades/IncrementalManager.h"
#include "game/ui/IncrementalPropertyButton.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Corvane::Data::PlayerData;
using Corvane::IncrementalIdle::IncrementalManager;
using Corvane::UI::IncrementalPropertyButton;
using Corvane::UI::PropertyBtn;

namespace PropertyBtnTest {

// A button as the interface builds one: one object per state and cost group, one text per list.
struct Rig {
    // The root stays inactive while the fields are filled, so the button first becomes active with
    // its lists, ladder id and number style in place.
    explicit Rig(const std::string& ladder, bool pretty = false) {
        Engine::GameObject* root = Engine::GameObject::Create("Upgrade");
        root->SetActive(false);
        btn = root->AddComponent<IncrementalPropertyButton>();
        Engine::GameObject* frame = Child(*root, "Button");
        btn->m_Btn = frame->AddComponent<Corvane::Core::UI::CoreButton>();
        // Only the first entry spells out std::pair: it fixes the element type that the braced
        // entries after it convert to. The names given here are the words that Showing() returns.
        for (auto [group, name] : {std::pair{&btn->m_ValidStates, "Valid"}, {&btn->m_InValidStates, "InValid"},
                                   {&btn->m_MaxStates, "Max"}, {&btn->m_FreeStates, "Free"},
                                   {&btn->m_ValidCosts, "ValidCost"}, {&btn->m_FreeCosts, "FreeCost"},
                                   {&btn->m_MaxCosts, "MaxCost"}})
            group->push_back(Child(*frame, name));
        btn->m_CostTexts.push_back(Label(*frame, "Cost"));
        btn->m_ValueTexts.push_back(Label(*frame, "Value"));
        btn->m_LevelTexts.push_back(Label(*frame, "Level"));
        btn->m_PropertyId = ladder;
        btn->m_PrettyValue = pretty;
        root->SetActive(true);
    }
    static Engine::GameObject* Child(Engine::GameObject& parent, const char* name) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(parent.transform());
        return child;
    }
    static Engine::Text* Label(Engine::GameObject& parent, const char* name) {
        return Child(parent, name)->AddComponent<Engine::Text>();
    }
    // The names of the groups that show, in the order valid, invalid, max, free, then the cost groups.
    std::string Showing() const {
        std::string shown;
        for (const PropertyBtn::Group* group : {&btn->m_ValidStates, &btn->m_InValidStates, &btn->m_MaxStates,
                                                &btn->m_FreeStates, &btn->m_ValidCosts, &btn->m_FreeCosts,
                                                &btn->m_MaxCosts})
            if (group->front()->activeSelf()) shown += (shown.empty() ? "" : " ") + group->front()->name();
        return shown;
    }
    // Joins the cost, value and level texts into one string such as "50 | +2 | LV 1", so a single
    // comparison checks all three.
    std::string Texts() const {
        return btn->m_CostTexts[0]->text() + " | " + btn->m_ValueTexts[0]->text() + " | " + btn->m_LevelTexts[0]->text();
    }
    bool Interactable() const { return btn->m_Btn->interactable(); }

    IncrementalPropertyButton* btn;
};

class UpgradeButton : public testing::Test {
protected:
    // The harness member is constructed before this runs, so there is already a runtime when the
    // manager's object is created.
    void SetUp() override {
        manager = Engine::GameObject::Create("IncrementalManager")->AddComponent<IncrementalManager>();
        manager->Init();
    }
    // Returned by reference, so a test can both set the coins and read back what a purchase left.
    int64_t& balance() { return PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value; }
    // The names of this run's analytics events, oldest first.
    static std::vector<std::string> Events() {
        // Transactions and other kinds of call are skipped. The level is dumped as a bare JSON
        // number, which gives entries such as "upgrade_Damage@1".
        std::vector<std::string> names;
        for (const auto& call : Engine::AnalyticsService::Calls())
            if (call["kind"] == "event") names.push_back(call["name"].get<std::string>() + "@" + call["level"].dump());
        return names;
    }

    ::Test::Harness harness{::Test::FixtureDir("upgrades")};
    IncrementalManager* manager = nullptr;
};

// The "Damage" ladder of the fixture costs 0, 50 and 120 for the values 1, 2 and 3.
TEST_F(UpgradeButton, AFreshLadderShowsTheNextLevelsPriceAndValueAndTheLevelOwned) {
    // 49 and 50 lie on either side of the price, so they show that having exactly the price is
    // enough.
    struct Case {
        int64_t coins;
        const char* showing;
        bool interactable;
    } cases[] = {{30, "InValid ValidCost", false}, {49, "InValid ValidCost", false}, {50, "Valid ValidCost", true}};
    for (const Case& c : cases) {
        // The coins are set before the button is built, so it sees them from its first frame.
        balance() = c.coins;
        Rig rig("Damage");
        harness.Step();
        EXPECT_EQ(rig.Showing(), c.showing) << c.coins;
        // The texts are the same in all three cases: they follow the ladder, where the first level
        // is owned and the second costs 50, and not the balance.
        EXPECT_EQ(rig.Texts(), "50 | +2 | LV 1") << c.coins;
        EXPECT_EQ(rig.Interactable(), c.interactable) << c.coins;
    }
}

// The sums are 1000 - 50 = 950, then 950 - 120 = 830. Index 2 is the last of the three values, so
// there is no further price to show after the second press.
TEST_F(UpgradeButton, BuyingToTheTopChargesEachLevelThenShowsMaxWithTheLastPurchasesTexts) {
    balance() = 1000;
    Rig rig("Damage");
    harness.Step();
    rig.btn->OnClick();
    EXPECT_EQ(balance(), 950);
    EXPECT_EQ(rig.Texts(), "120 | +3 | LV 2");
    rig.btn->OnClick();
    EXPECT_EQ(balance(), 830);
    EXPECT_EQ(manager->GetProperty("Damage")->m_CurrentValueIndex, 2);
    EXPECT_EQ(rig.Showing(), "Max MaxCost");
    EXPECT_FALSE(rig.Interactable());
    EXPECT_EQ(rig.Texts(), "120 | +3 | LV 2") << "the texts keep the last purchase's values";
    // Calls IncrementValue directly, without going through OnClick, to reach the refusal at the
    // top of the ladder: it logs and takes no coins.
    rig.btn->IncrementValue(false);
    EXPECT_TRUE(harness.Logged("Max Level (Damage)"));
    EXPECT_EQ(balance(), 830);
    // The number after @ is the game level, not the upgrade level, which is why it stays at 1
    // through both purchases.
    EXPECT_EQ(Events(), (std::vector<std::string>{"upgrade_Damage@1", "upgrade_Damage@1", "upgrade_Damage@1"}))
        << "the event goes out whether or not the purchase went through";
}

TEST_F(UpgradeButton, WhileTheFreeOfferShowsAPressBuysNothingAndSendsNothing) {
    balance() = 1000;
    Rig rig("Damage");
    harness.Step();
    // The free state is put on by hand. With 1000 coins there, a lack of money cannot be the
    // reason that nothing is bought.
    rig.btn->SetStates(&rig.btn->m_FreeStates, &rig.btn->m_FreeCosts);
    EXPECT_EQ(rig.Showing(), "Free FreeCost");
    rig.btn->OnClick();
    EXPECT_EQ(balance(), 1000);
    EXPECT_EQ(manager->GetProperty("Damage")->m_CurrentValueIndex, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(UpgradeButton, ARewardedLevelIsReportedApartAndAnUnaffordableOneStillReported) {
    balance() = 10;
    // The index counts from 0 and the reported level from 1, so 4 is expected as 5 in the events.
    PlayerData::Instance()->m_Data->m_CurrentLevelIndex = 4;
    Rig rig("Damage");
    harness.Step();
    // The argument tells a rewarded call from a paid one and decides the "rw_" prefix of the
    // event. The 10 coins are short of the price of 50, and the balance is untouched by both
    // calls.
    rig.btn->IncrementValue(true);
    rig.btn->IncrementValue(false);
    EXPECT_TRUE(harness.Logged("Insufficient Coin (Damage)"));
    EXPECT_EQ(balance(), 10);
    EXPECT_EQ(Events(), (std::vector<std::string>{"rw_upgrade_Damage@5", "upgrade_Damage@5"}));
}

TEST_F(UpgradeButton, CostsAreWrittenWholeOrShort) {
    // With index 0 owned, the entry at index 1 is the next level, so its cost is the one on the
    // button. 1500 reads "1.5K" in the short form.
    manager->GetProperty("Damage")->m_Values[1].m_Cost = 1500;
    balance() = 0;
    for (auto [pretty, written] : {std::pair{true, "1.5K"}, {false, "1500"}}) {
        Rig rig("Damage", pretty);
        harness.Step();
        EXPECT_EQ(rig.btn->m_CostTexts[0]->text(), written) << pretty;
    }
}

TEST_F(UpgradeButton, AutoUpdateFollowsTheBalanceEveryFrame) {
    balance() = 0;
    Rig rig("Damage");
    // With this flag on, the new balance is picked up by the next frame, without a press or any
    // other call to the button.
    rig.btn->m_AutoUpdate = true;
    harness.Step();
    EXPECT_FALSE(rig.Interactable());
    balance() = 50;
    harness.Step();
    EXPECT_TRUE(rig.Interactable());
    EXPECT_EQ(rig.Showing(), "Valid ValidCost");
}

// The shipped ladders, as the shooter reads them at the next level's set-up.
TEST(UpgradeButtonAndShooter, APurchaseIsWhereTheNextLevelsShotDataStarts) {
    ::Test::Harness harness(VR_CONTENT_DIR);
    Engine::GameObject::Create("EventManager")->AddComponent<Corvane::Managers::EventManager>();
    auto* manager = Engine::GameObject::Create("IncrementalManager")->AddComponent<IncrementalManager>();
    manager->Init();
    PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value = 1000;
    // The shooter has to exist before the event is triggered below, since the event is what makes
    // it read the ladder.
    auto* shooter = Engine::GameObject::Create("Shooter")->AddComponent<Corvane::Game::RunnerShooterController>();
    Rig rig("FireRate");
    harness.Step();
    rig.btn->OnClick();
    EXPECT_EQ(PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, 950);
    // The record is taken by position, so this check relies on FireRate being second in the saved
    // ladder data.
    EXPECT_EQ(PlayerData::Instance()->m_Data->m_IncrementalData.m_Data[1].m_LevelIndex, 1);
    // A value far from the expected one goes in first, so the 1.07 can only come from the set-up
    // event that follows.
    shooter->m_ShootData.SetFireRate(4);
    Corvane::Managers::EventManager::TriggerEvent("LevelSetupEnd");
    EXPECT_FLOAT_EQ(shooter->m_ShootData.m_FireRate, 1.07f);
}

}  // namespace PropertyBtnTest
