/*
 * Tests the shop at three levels: remembering groups and tabs, sliding the page carousel, and a
 * card in the shipped scene. ShopRig and CarouselRig build small hierarchies in code, so a harness
 * must be created before either rig. The shop tests judge by which containers are active in the
 * hierarchy, the carousel tests by the row's local x position. The last test loads the real UI
 * scene instead and goes through the screen's singleton.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/ui/ShopCarousel.h"
#include "game/ui/ShopItemCard.h"
#include "game/ui/ShopScreen.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

using Corvane::UI::ShopCarousel;
using Corvane::UI::ShopCarouselPage;
using Corvane::UI::ShopGroup;
using Corvane::UI::ShopPageGrid;
using Corvane::UI::ShopScreen;
using Corvane::UI::ShopTab;

namespace ShopScreenTest {

// Puts the component on an outer object and its container on a child, so switching the content off
// leaves the component's own object active. Used for groups and tabs alike.
template <class T>
T* WithContainer(Engine::GameObject* parent, const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    Engine::GameObject* content = Engine::GameObject::Create(name + "Content");
    content->transform()->SetParent(go->transform(), false);
    T* tab = go->AddComponent<T>();
    tab->m_Container = content;
    return tab;
}

// Two groups of two tabs each.
struct ShopRig {
    // The root stays inactive until the groups and tabs are linked, so the screen is complete when
    // it becomes active. Tabs are parented to their group's container, not to the group, so hiding
    // a group's content also hides its tabs'.
    ShopRig() {
        Engine::GameObject* root = Engine::GameObject::Create("Shop");
        root->SetActive(false);
        content = Engine::GameObject::Create("Content");
        content->transform()->SetParent(root->transform(), false);
        screen = root->AddComponent<ShopScreen>();
        for (int g = 0; g < 2; ++g) {
            ShopGroup* group = WithContainer<ShopGroup>(content, "Group" + std::to_string(g));
            for (int t = 0; t < 2; ++t)
                group->m_Tabs.push_back(WithContainer<ShopTab>(group->m_Container.Get(), "Tab" + std::to_string(g) + std::to_string(t)));
            screen->m_Groups.push_back(group);
        }
        root->SetActive(true);
    }
    ShopGroup& group(int g) const { return *screen->m_Groups[g].Get(); }
    ShopTab& tab(int g, int t) const { return *group(g).m_Tabs[t].Get(); }
    // Looks at the whole hierarchy, so a tab that is itself switched on still counts as hidden
    // while its group or the screen's content is off.
    static bool Visible(const ShopTab& tab) { return tab.m_Container->activeInHierarchy(); }
    // The groups and tabs whose content shows, "Group0 Tab00".
    std::string Showing() const {
        std::string shown;
        for (int g = 0; g < 2; ++g) {
            if (Visible(group(g))) shown += (shown.empty() ? "" : " ") + group(g).name();
            for (int t = 0; t < 2; ++t)
                if (Visible(tab(g, t))) shown += (shown.empty() ? "" : " ") + tab(g, t).name();
        }
        return shown;
    }

    // What the screen's show feedback does in the game: run Show and reveal the content.
    void Open() const {
        screen->Show();
        content->SetActive(true);
    }

    ShopScreen* screen;
    Engine::GameObject* content;
};

// Group 1 is left on its second tab, and reopening must bring back both choices. Group 0 was never
// moved off its first tab, so returning to it shows Tab00, not the tab at group 1's position.
TEST(ShopScreen, ReopeningReturnsToTheGroupAndTabLastViewedAndOnlyOneOfEachShows) {
    ::Test::Harness harness;
    ShopRig shop;
    harness.Step();
    shop.Open();
    EXPECT_EQ(shop.Showing(), "Group0 Tab00") << "the first opening";
    shop.screen->ShowGroup(&shop.group(1));
    EXPECT_EQ(shop.Showing(), "Group1 Tab10");
    shop.group(1).ShowTab(&shop.tab(1, 1));
    EXPECT_EQ(shop.Showing(), "Group1 Tab11");
    EXPECT_EQ(shop.screen->GetActiveGroup(), &shop.group(1));
    EXPECT_EQ(shop.group(1).GetActiveTab(), &shop.tab(1, 1));
    shop.screen->Hide();
    shop.Open();
    EXPECT_EQ(shop.Showing(), "Group1 Tab11") << "reopened";
    shop.screen->ShowGroup(&shop.group(0));
    EXPECT_EQ(shop.Showing(), "Group0 Tab00") << "each group keeps its own tab";
}

// The active tab and the last active tab are separate: hiding clears the first to null and keeps
// the second. Opening again uses the remembered one, hence Group0 Tab01 although nothing was
// active.
TEST(ShopScreen, HidingATabLeavesItRememberedAndNoActiveTabIsNone) {
    ::Test::Harness harness;
    ShopRig shop;
    harness.Step();
    shop.Open();
    shop.group(0).ShowTab(&shop.tab(0, 1));
    shop.group(0).HideTab(&shop.tab(0, 1));
    EXPECT_EQ(shop.group(0).GetActiveTab(), nullptr);
    EXPECT_EQ(shop.group(0).m_LastActiveTab.Get(), &shop.tab(0, 1));
    shop.screen->HideGroup(&shop.group(0));
    EXPECT_EQ(shop.screen->GetActiveGroup(), nullptr);
    shop.Open();
    EXPECT_EQ(shop.Showing(), "Group0 Tab01");
}

// Three pages of 300 with 20 between them in a row whose left edge is its parent's origin.
struct CarouselRig {
    // The spacing of 20 differs from zero on purpose for the checks: a slide must ignore it, while
    // the row's width must count it.
    CarouselRig() {
        Engine::GameObject* canvas = Test::MakeCanvas();
        Engine::GameObject* viewport = Test::MakeRect(canvas, "Viewport", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 200}, {0, 0.5f}});
        Engine::GameObject* row = Test::MakeRect(viewport, "Row", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {900, 200}, {0, 0.5f}});
        grid = row->AddComponent<ShopPageGrid>();
        grid->m_CellSize = {300, 200};
        grid->m_Spacing = {20, 0};
        carousel = canvas->AddComponent<ShopCarousel>();
        carousel->m_PageContainer = row->GetComponent<Engine::RectTransform>();
        carousel->m_PageGrid = grid;
        for (int i = 0; i < 3; ++i)
            carousel->m_Pages.push_back(Test::MakeRect(row, "Page" + std::to_string(i))->AddComponent<ShopCarouselPage>());
        rowTransform = row->transform();
    }
    float RowX() const { return rowTransform->localPosition().x; }

    ShopCarousel* carousel;
    ShopPageGrid* grid;
    Engine::Transform* rowTransform;
};

// The index changes at the call and the row catches up over the following steps. Page n rests at x
// = -300 * n, so page 1 is at -300 and page 2 at -600.
TEST(ShopCarousel, PagesSlideByTheCellWidthOverAFifthOfASecondAndStopAtBothEnds) {
    ::Test::Harness harness;
    CarouselRig rig;
    harness.Step();
    rig.carousel->PrevPage();
    EXPECT_EQ(rig.carousel->m_ActivePageIndex, 0) << "nothing before the first page";
    rig.carousel->NextPage();
    EXPECT_EQ(rig.carousel->m_ActivePageIndex, 1) << "at once";
    // Six default steps are half of the slide, so the row should be near -150; the tolerance of 10
    // allows for a frame's movement.
    harness.Step(6);
    EXPECT_NEAR(rig.RowX(), -150, 10) << "half way after half the slide";
    harness.Step(12);
    EXPECT_FLOAT_EQ(rig.RowX(), -300) << "the cell width, without the spacing";
    rig.carousel->NextPage();
    // Fifteen steps outlast the slide, so each call here starts from a row at rest.
    harness.Step(15);
    rig.carousel->NextPage();
    harness.Step(15);
    EXPECT_EQ(rig.carousel->m_ActivePageIndex, 2) << "nothing past the last page";
    EXPECT_FLOAT_EQ(rig.RowX(), -600);
    EXPECT_EQ(rig.carousel->m_ActivePage(), rig.carousel->m_Pages[2].Get());
    rig.carousel->PrevPage();
    harness.Step(15);
    EXPECT_FLOAT_EQ(rig.RowX(), -300);
}

TEST(ShopCarousel, TheRowIsWideEnoughForEveryPageItsSpacingAndTheGridsInsets) {
    ::Test::Harness harness;
    CarouselRig rig;
    auto* gridRect = rig.grid->GetComponent<Engine::RectTransform>();
    // A position of 10 makes the left offset differ from zero, so leaving out either offset would
    // show. The pages take 320 * 3 = 960, and the offsets 10 and 910 bring the width to 1880.
    gridRect->SetAnchoredPosition({10, 0});
    rig.carousel->SetScrollRectWidth();
    // offsets: 10 - 0 at the lower left and 10 + 900 at the upper right
    EXPECT_FLOAT_EQ(gridRect->rect().width, (300 + 20) * 3 + 10 + 910);
}

TEST(ShippedShop, CardsShowTheCatalogueAndAPurchaseSaysComingSoonWithoutTakingCoins) {
    ::Test::Harness harness(VR_CONTENT_DIR);
    Engine::SceneManager::LoadScene("UIScene");
    harness.Step();
    // Ten times the card's price, so an unchanged balance cannot be put down to a lack of coins.
    Corvane::Data::PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value = 5000;
    ShopScreen::Instance()->Show();
    harness.Step(30);
    ShopGroup* skins = ShopScreen::Instance()->GetActiveGroup();
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(skins->GetActiveTab(), nullptr);
    EXPECT_EQ(skins->GetActiveTab(), skins->m_Tabs[0].Get());
    auto* card = skins->GetActiveTab()->gameObject()->GetComponentInChildren<Corvane::UI::ShopItemCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_NameText->text(), "RED CAP");
    EXPECT_EQ(card->m_PriceText->text(), "500");
    // The message must be hidden before the click, or its being visible afterwards would prove
    // nothing.
    EXPECT_FALSE(card->m_Message->gameObject()->activeSelf());
    card->OnClick();
    EXPECT_EQ(card->m_Message->text(), "COMING SOON");
    EXPECT_TRUE(card->m_Message->gameObject()->activeInHierarchy());
    EXPECT_EQ(Corvane::Data::PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, 5000);
}

}  // namespace ShopScreenTest
