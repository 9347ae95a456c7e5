// Graphics keep their placed quads from frame to frame and the layout only redoes what changed: every
// change of what a drawing depends on must still reach the screen, and undoing it must bring the first
// picture back.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>
#include <functional>
#include <vector>

using Engine::Image;
using Engine::Text;
using Engine::Vec2;

namespace {

// The corners, and the runs' textures and lengths.
using Picture = std::pair<std::vector<float>, std::vector<std::pair<const Engine::Texture*, uint32_t>>>;

// Copies the list into plain values, so a picture can be held while later frames are drawn.
// Comparison is exact, without a tolerance: a frame without changes must give the very same
// floats.
Picture PictureOf(const Engine::OverlayList& list) {
    Picture out;
    for (const Engine::OverlayVertex& v : list.vertices)
        out.first.insert(out.first.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
    // Textures are compared by address. This tells two sprites apart even when their quads are
    // identical.
    for (const Engine::OverlayRun& r : list.runs) out.second.emplace_back(r.texture.get(), r.quadCount);
    return out;
}

struct Screen {
    ::Test::Harness h{::Test::FixtureDir("ui")};
    // Both sprites have the same size, so swapping them leaves the bar's geometry alone and shows
    // up through the texture. Both live as long as the screen, so undoing the swap brings back the
    // same texture address.
    std::unique_ptr<Engine::Sprite> dot = Engine::Sprite::FromShape({Engine::SpriteShape::Circle, {32, 32}});
    std::unique_ptr<Engine::Sprite> ring = Engine::Sprite::FromShape({Engine::SpriteShape::Ring, {32, 32}});
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    Engine::GameObject* panel = ::Test::MakeRect(canvas, "Panel", {.sizeDelta = {600, 400}});
    // Stretched over the panel's upper half, so the panel's size reaches it through the layout.
    Image* bar = ::Test::MakeRect(panel, "Bar", {{0, 0.5f}, {1, 1}, {0, 0}, {-20, -20}})->AddComponent<Image>();
    // Sits in the panel's lower half with a fixed size, clear of the bar. It is made after the bar
    // and so drawn after it, which the drawing order change relies on.
    Text* label = ::Test::MakeRect(panel, "Label", {.anchoredPosition = {0, -100}, .sizeDelta = {500, 80}})
                      ->AddComponent<Text>();

    Screen() {
        bar->SetSprite(dot.get());
        bar->SetType(Engine::ImageType::Filled);
        bar->SetFillMethod(Engine::FillMethod::Horizontal);
        bar->SetFillAmount(0.5f);
        label->SetText("SCORE 10");
        label->SetFontSize(40);
    }
    Picture Frame() {
        h.Step();
        return PictureOf(::Test::Overlay(h));
    }
    Engine::RectTransform* PanelRect() { return panel->GetComponent<Engine::RectTransform>(); }
};

// The undo has to set back the exact starting values from the Screen constructor, as the picture
// is compared bit for bit. If a start value changes there, change it here too.
struct Change {
    const char* name;
    std::function<void(Screen&)> apply, undo;
};

TEST(KeptDrawing, EveryChangeReachesTheScreenAndUndoingItRestoresThePicture) {
    // Together these cover a graphic's own properties, its parents' placement and alpha, and its
    // place in the hierarchy. The undo of the group alpha leaves the group in place at alpha 1, so
    // a group at full alpha must draw the same as no group. The undo of the new parent puts the
    // label back as the panel's last child, which restores the order as well.
    const std::vector<Change> changes = {
        {"text", [](Screen& s) { s.label->SetText("SCORE 11"); }, [](Screen& s) { s.label->SetText("SCORE 10"); }},
        {"font size", [](Screen& s) { s.label->SetFontSize(30); }, [](Screen& s) { s.label->SetFontSize(40); }},
        {"fill", [](Screen& s) { s.bar->SetFillAmount(0.8f); }, [](Screen& s) { s.bar->SetFillAmount(0.5f); }},
        {"colour", [](Screen& s) { s.bar->SetColor({1, 0, 0, 1}); }, [](Screen& s) { s.bar->SetColor(Engine::Color::White()); }},
        {"sprite", [](Screen& s) { s.bar->SetSprite(s.ring.get()); }, [](Screen& s) { s.bar->SetSprite(s.dot.get()); }},
        {"group alpha", [](Screen& s) { s.panel->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f); },
         [](Screen& s) { s.panel->GetComponent<Engine::CanvasGroup>()->SetAlpha(1); }},
        {"parent anchored", [](Screen& s) { s.PanelRect()->SetAnchoredPosition({30, 0}); },
         [](Screen& s) { s.PanelRect()->SetAnchoredPosition({0, 0}); }},
        {"parent moved by code", [](Screen& s) { s.panel->transform()->SetLocalPosition(s.panel->transform()->localPosition() + Engine::Vec3(0, 40, 0)); },
         [](Screen& s) { s.panel->transform()->SetLocalPosition(s.panel->transform()->localPosition() - Engine::Vec3(0, 40, 0)); }},
        {"parent turned", [](Screen& s) { s.panel->transform()->SetLocalEulerAngles({0, 0, 10}); },
         [](Screen& s) { s.panel->transform()->SetLocalEulerAngles({0, 0, 0}); }},
        // The parent's rect read by code before the frame's layout: the children must follow all the same.
        {"parent size", [](Screen& s) { s.PanelRect()->SetSizeDelta({700, 500}); s.PanelRect()->rect(); },
         [](Screen& s) { s.PanelRect()->SetSizeDelta({600, 400}); s.PanelRect()->rect(); }},
        {"hidden", [](Screen& s) { s.label->gameObject()->SetActive(false); }, [](Screen& s) { s.label->gameObject()->SetActive(true); }},
        {"switched off", [](Screen& s) { s.bar->SetEnabled(false); }, [](Screen& s) { s.bar->SetEnabled(true); }},
        {"tint", [](Screen& s) { s.bar->CrossFadeColor({0, 1, 0, 1}, 0); }, [](Screen& s) { s.bar->CrossFadeColor(Engine::Color::White(), 0); }},
        {"drawing order", [](Screen& s) { s.label->transform()->SetAsFirstSibling(); }, [](Screen& s) { s.label->transform()->SetAsLastSibling(); }},
        {"new parent", [](Screen& s) { s.label->transform()->SetParent(s.bar->transform(), false); },
         [](Screen& s) { s.label->transform()->SetParent(s.panel->transform(), false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A fresh screen for each change, so a failed undo cannot spoil the cases after it.
        Screen s;
        const Picture first = s.Frame();
        // Without this, a screen that draws nothing would pass the equal comparisons that follow.
        ASSERT_FALSE(first.first.empty());
        EXPECT_EQ(s.Frame(), first) << "a frame without a change";
        EXPECT_EQ(s.Frame(), first) << "another, drawn from what was kept";
        change.apply(s);
        // The frames before have already been drawn from kept quads, so a change that fails to
        // mark them as stale would show here as an unchanged picture.
        EXPECT_NE(s.Frame(), first);
        change.undo(s);
        EXPECT_EQ(s.Frame(), first);
    }
}

// A fade changes the picture with nothing else changing, frame by frame until it ends.
TEST(KeptDrawing, AFadingTintIsDrawnEveryFrameUntilItEnds) {
    Screen s;
    Picture last = s.Frame();
    // The tint runs from white to red, so green and blue fall a little with each step. The fade
    // must be unfinished after five steps and done after six, which holds for a step of at least
    // 0.015 and less than 0.018 seconds. Adjust the duration or the frame count if the harness's
    // step changes.
    s.bar->CrossFadeColor({1, 0, 0, 1}, 0.09f);
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        const Picture next = s.Frame();
        EXPECT_NE(next, last);
        last = next;
    }
    // Once the fade has ended the picture must settle: this seventh frame equals the sixth.
    EXPECT_EQ(s.Frame(), last);
}

}  // namespace
