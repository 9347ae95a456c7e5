// The flow screens of the interface scene laid out on phones of two sizes: every label fits its box, and
// no two things a player reads or taps on one screen cover each other or the always-visible ads strip.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/CompletedScreen.h"
#include "game/ui/GameScreen.h"
#include "game/ui/JoystickScreen.h"
#include "game/ui/SplashScreen.h"
#include "game/ui/TapToPlayScreen.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace InterfaceSceneLayoutTest {

const std::set<std::string> kFlowScreens = {"SplashScreen", "TapToPlayScreen", "WaitPlayerActScreen", "GameScreen",
                                            "JoystickScreen", "FailedScreen", "AdsScreen"};

using Engine::GameObject;
using Engine::Rect;

struct Element {
    std::string path;
    Rect box;  // window pixels
    const GameObject* button;  // the button it is, or the one it belongs to
};

int Column(Engine::TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(Engine::TextAnchor a) { return static_cast<int>(a) / 3; }

// Where a label's glyphs land in window pixels, from its rect and alignment.
Rect GlyphBox(Engine::Text& text, Engine::RectTransform& rt) {
    const Rect r = rt.rect();
    const Engine::TextLayout& layout = text.Layout(r.width);
    const float left[3] = {0, (r.width - layout.width) / 2, r.width - layout.width};
    const float below[3] = {r.height - layout.height, (r.height - layout.height) / 2, 0};  // from the rect's top
    const float fx0 = left[Column(text.alignment())] / r.width, fx1 = fx0 + layout.width / r.width;
    const float fy0 = below[Row(text.alignment())] / r.height, fy1 = fy0 + layout.height / r.height;
    const Rect on = Engine::BoundsOf(rt.screenCorners());  // y down: the rect's top is on.y
    return Rect::MinMax({on.x + fx0 * on.width, on.y + fy0 * on.height}, {on.x + fx1 * on.width, on.y + fy1 * on.height});
}

const GameObject* ButtonOf(const GameObject& go) {
    for (const Engine::Transform* t = go.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Engine::Selectable>()) return t->gameObject();
    return nullptr;
}

// Labels and buttons of one screen, its content shown as it rests.
std::vector<Element> ElementsOf(GameObject& screen) {
    std::vector<Element> out;
    screen.ForEachInTree([&](GameObject& go) { go.SetActive(true); });
    screen.ForEachInTree([&](GameObject& go) {
        auto* rt = go.GetComponent<Engine::RectTransform>();
        if (!rt) return;
        auto* text = go.GetComponent<Engine::Text>();
        if (text && !text->text().empty()) {
            const Rect r = rt->rect();
            const Engine::TextLayout& layout = text->Layout(r.width);
            EXPECT_LE(layout.width, r.width) << go.Path() << " is wider than its box";
            EXPECT_LE(layout.height, r.height) << go.Path() << " is taller than its box";
            out.push_back({go.Path(), GlyphBox(*text, *rt), ButtonOf(go)});
        } else if (go.GetComponent<Engine::Selectable>()) {
            const Rect box = Engine::BoundsOf(rt->screenCorners());
            // A screen-wide touch area lies under everything by design.
            if (box.width < Engine::Screen::size().x) out.push_back({go.Path(), box, &go});
        }
    });
    return out;
}

// Labels and buttons of each flow screen; the ads overlay, banner strip included, on its own.
struct Laid {
    std::vector<std::vector<Element>> screens;
    std::vector<Element> overlay;
};

Laid LayOut(Engine::Scene& scene) {
    Laid laid;
    for (GameObject* root : scene.rootObjects()) {
        if (!kFlowScreens.count(root->name())) continue;
        std::vector<Element> elements = ElementsOf(*root);
        EXPECT_TRUE(!elements.empty() || root->name() == "JoystickScreen") << root->name() << " shows nothing";
        if (root->name() != "AdsScreen") {
            laid.screens.push_back(std::move(elements));
            continue;
        }
        laid.overlay = std::move(elements);
        GameObject* banner = root->transform()->Find("Content/Motion/BannerLine")->gameObject();
        laid.overlay.push_back({banner->Path(), Engine::BoundsOf(banner->GetComponent<Engine::RectTransform>()->screenCorners()), nullptr});
    }
    EXPECT_EQ(laid.screens.size() + 1, kFlowScreens.size());
    return laid;
}

template <class S>
void ExpectBoundToTheInterfaceCamera(const Engine::Camera* camera) {
    S* screen = S::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_UICamera.Get(), camera) << screen->gameObject()->name();
    ASSERT_NE(screen->m_Canvas.Get(), nullptr) << screen->gameObject()->name();
    EXPECT_EQ(screen->m_Canvas->worldCamera(), camera) << screen->gameObject()->name();
}

TEST(InterfaceSceneLayout, EveryScreenBindsTheInterfaceCameraAndItsCanvas) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::SceneManager::LoadScene("UIScene");
    GameObject* tagged = GameObject::FindWithTag("UICamera");
    ASSERT_NE(tagged, nullptr);
    const Engine::Camera* camera = tagged->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    ExpectBoundToTheInterfaceCamera<Corvane::UI::SplashScreen>(camera);
    ExpectBoundToTheInterfaceCamera<Corvane::UI::TapToPlayScreen>(camera);
    ExpectBoundToTheInterfaceCamera<Corvane::UI::GameScreen>(camera);
    ExpectBoundToTheInterfaceCamera<Corvane::UI::JoystickScreen>(camera);
    ExpectBoundToTheInterfaceCamera<Corvane::UI::CompletedScreen>(camera);
}

TEST(InterfaceSceneLayout, NothingOverlapsOnSmallAndLargePhones) {
    for (Engine::Vec2 size : {Engine::Vec2{540, 960}, Engine::Vec2{1080, 1920}}) {
        SCOPED_TRACE(size.x);
        ::Test::Harness h(VR_CONTENT_DIR);
        Engine::Screen::Set(size, 440 * size.x / 1080);
        const Laid laid = LayOut(*Engine::SceneManager::LoadScene("UIScene"));
        for (const auto& elements : laid.screens) {
            for (size_t i = 0; i < elements.size(); ++i) {
                for (size_t j = i + 1; j < elements.size(); ++j) {
                    const Element &a = elements[i], &b = elements[j];
                    // A label sits on its own button.
                    if (a.button && a.button == b.button) continue;
                    EXPECT_FALSE(a.box.Overlaps(b.box)) << a.path << " covers " << b.path;
                }
                for (const Element& over : laid.overlay)
                    EXPECT_FALSE(elements[i].box.Overlaps(over.box)) << over.path << " covers " << elements[i].path;
            }
        }
    }
}

}  // namespace InterfaceSceneLayoutTest
