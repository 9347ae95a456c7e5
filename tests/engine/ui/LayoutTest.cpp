/*
 * Checks how canvases scale to the screen and how rects are placed from anchors, offsets, size and
 * pivot. A test builds a small hierarchy, changes it, then either steps a frame and looks at what
 * the layout pass left or reads a rect directly, which lays it out on demand. Sizes and offsets
 * are given in canvas units, while world corners are screen pixels with y up. The last group makes
 * sure that a pass which skips unchanged screens still notices changes.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>
#include <cmath>

using Engine::Screen;
using Engine::Quad;
using Engine::RectTransform;
using Engine::Vec2;

namespace {

TEST(CanvasScaler, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vec2 screen;
        // 0 takes the width's ratio to the 1080 x 1920 reference and 1 the height's. At 1536 x
        // 2048 these are 1.422 and 1.067; halfway gives the root of their product, 1.232, where
        // the average would be 1.244.
        float match;
        float scale;
    } cases[] = {
        {{1080, 1920}, 0, 1.0f},      {{1080, 1920}, 1, 1.0f},
        {{1536, 2048}, 0, 1536.0f / 1080}, {{1536, 2048}, 1, 2048.0f / 1920},
        {{540, 960}, 0, 0.5f},        {{540, 960}, 1, 0.5f},
        // Halfway in log space is the geometric mean of the two ratios, not their average.
        {{1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
    };
    for (const Case& c : cases) {
        ::Test::Harness h(::Test::FixtureDir("ui"));
        Screen::Set(c.screen, 440);
        Engine::GameObject* canvas = ::Test::MakeCanvas();
        canvas->GetComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        h.Step();
        auto* cv = canvas->GetComponent<Engine::Canvas>();
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y << " match " << c.match);
        EXPECT_NEAR(cv->scaleFactor(), c.scale, 1e-5f);
        // The canvas covers the screen whatever the scale.
        const Quad corners = canvas->GetComponent<RectTransform>()->screenCorners();
        // Corner 0 is the bottom left and corner 2 the top right. Screen corners have y down, so
        // the bottom is at the screen's height and the top at 0.
        EXPECT_NEAR(corners[0].x, 0, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.screen.y, 1e-2f);
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2f);
        EXPECT_NEAR(corners[2].y, 0, 1e-2f);
    }
}

// Takes the lower left and upper right corners in reference units and scales them to pixels. Two
// opposite corners describe the rect fully as long as it is not rotated.
void ExpectCorners(RectTransform* rt, Vec2 lo, Vec2 hi, float scale) {
    const Quad q = rt->worldCorners();
    EXPECT_NEAR(q[0].x, lo.x * scale, 1e-3f) << rt->name();
    EXPECT_NEAR(q[0].y, lo.y * scale, 1e-3f) << rt->name();
    EXPECT_NEAR(q[2].x, hi.x * scale, 1e-3f) << rt->name();
    EXPECT_NEAR(q[2].y, hi.y * scale, 1e-3f) << rt->name();
}

// World corners are screen pixels with y up; at 540 x 960 every length halves.
TEST(RectTransform, StretchedAndCornerAnchoredRectsFollowTheirParentsResize) {
    // Both screens have the reference's proportions, so width and height give the same ratio and
    // the scale is simply screen.x / 1080.
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        ::Test::Harness h(::Test::FixtureDir("ui"));
        Screen::Set(screen, 440);
        const float s = screen.x / 1080;
        Engine::GameObject* canvas = ::Test::MakeCanvas();
        Engine::GameObject* panel = ::Test::MakeRect(canvas, "Panel", {.sizeDelta = {600, 400}});
        auto* stretched = ::Test::MakeRect(panel, "Stretched", {{0, 0}, {1, 1}, {0, 0}, {-40, -40}})
                              ->GetComponent<RectTransform>();
        auto* corner = ::Test::MakeRect(panel, "Corner", {{1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}})
                           ->GetComponent<RectTransform>();
        h.Step();
        // The panel spans x 240 to 840 and y 760 to 1160. The stretched child is 40 smaller each
        // way and centred, so it is inset by 20 per side: 260 to 820 and 780 to 1140. The other
        // hangs from the top right with its pivot there, 10 in from both edges, so that corner is
        // at (830, 1150).
        ExpectCorners(stretched, {260, 780}, {820, 1140}, s);
        ExpectCorners(corner, {730, 1100}, {830, 1150}, s);

        panel->GetComponent<RectTransform>()->SetSizeDelta({800, 300});
        h.Step();
        // The panel now spans 140 to 940 and 810 to 1110. The stretched child changes size with
        // it, while the corner child keeps its 100 x 50 and just moves.
        ExpectCorners(stretched, {160, 830}, {920, 1090}, s);
        ExpectCorners(corner, {830, 1050}, {930, 1100}, s);
        // The Transform sits on the pivot: the corner rect's top-right.
        EXPECT_NEAR(corner->transform()->position().x, 930 * s, 1e-3f);
        EXPECT_NEAR(corner->transform()->position().y, 1100 * s, 1e-3f);
        // The rect is in canvas units, so the expected 800 - 40 = 760 is not multiplied by the
        // scale, unlike the corners.
        EXPECT_NEAR(stretched->rect().width, 760, 1e-3f);
    }
}

TEST(RectTransform, ReadsAreCurrentBeforeTheNextLayoutPass) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    Engine::GameObject* panel = ::Test::MakeRect(canvas, "Panel", {.sizeDelta = {600, 400}});
    // Anchored along the panel's whole bottom edge with no extra width, so its width is the
    // panel's and its height is 50.
    auto* child = ::Test::MakeRect(panel, "Child", {{0, 0}, {1, 0}, {0, 0}, {0, 50}, {0.5f, 0}})
                      ->GetComponent<RectTransform>();
    // No frame has run: the read itself lays out the chain.
    EXPECT_NEAR(child->rect().width, 600, 1e-3f);
    // Changes the parent and not the child, so the next read has to notice that the child's own
    // result is out of date.
    panel->GetComponent<RectTransform>()->SetSizeDelta({300, 400});
    EXPECT_NEAR(child->rect().width, 300, 1e-3f);
    ExpectCorners(child, {390, 760}, {690, 810}, 1);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(child->rect().width, 100, 1e-3f);
    // The size delta is what is added to the span between the anchors. That span is 300, so a
    // width of 100 needs -200.
    EXPECT_NEAR(child->sizeDelta().x, -200, 1e-3f);
}

TEST(RectTransform, MovingTheTransformByCodeMovesTheAnchoredPosition) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    auto* rt = ::Test::MakeRect(canvas, "Moved", {.anchoredPosition = {10, 20}})->GetComponent<RectTransform>();
    h.Step();
    rt->transform()->Translate({30, -5, 0});
    h.Step();
    // The move is added to the offset set before: 10 + 30 = 40 and 20 - 5 = 15. If the layout
    // wrote the old anchored position back instead, the move would be lost.
    EXPECT_NEAR(rt->anchoredPosition().x, 40, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 15, 1e-3f);
    // The left edge is the canvas centre plus the offset, less half of the rect's width of 100.
    EXPECT_NEAR(rt->worldCorners()[0].x, 540 + 40 - 50, 1e-3f);
}

TEST(RectTransform, ScaleAndRotationOfTheTransformTurnTheCorners) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    auto* rt = ::Test::MakeRect(canvas, "Turned", {.sizeDelta = {200, 100}})->GetComponent<RectTransform>();
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    rt->transform()->SetLocalScale({2, 2, 1});
    h.Step();
    // Scaling makes the rect 400 x 200 and the quarter turn swaps its sides, so the upright box
    // around it is 200 x 400. The centre stays put because the rect turns and grows about its
    // middle.
    const Engine::Rect bounds = Engine::BoundsOf(rt->worldCorners());
    EXPECT_NEAR(bounds.width, 200, 1e-2f);
    EXPECT_NEAR(bounds.height, 400, 1e-2f);
    EXPECT_NEAR(bounds.center().x, 540, 1e-2f);
    EXPECT_NEAR(bounds.center().y, 960, 1e-2f);
}

}  // namespace

namespace {

// The frame's layout passes skip an unchanged screen; each kind of change must still reach the rects
// the next frame, read as the pass left them (no read that lays out on its own).
TEST(LayoutPass, EveryKindOfChangeIsLaidOutTheNextFrame) {
    using Engine::GameObject;
    // Looks the object up by name at the time of the check, as one of the rects does not exist
    // until its change has been applied.
    auto rectOf = [](const char* name) { return GameObject::Find(name)->GetComponent<RectTransform>(); };
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas can capture nothing; what is not passed in they
        // find by name.
        void (*apply)(GameObject* panel, GameObject* other);
        const char* rect;
        // The parent's new width less 40: 300 gives 260, the other parent's 200 gives 160, and 500
        // gives 460. The late rect sits in the unchanged panel of 600 and gets 560. With a
        // reference of 540 the canvas is 540 units wide, which leaves 500.
        float width;  // children stretch over their parent less 40
    } cases[] = {
        {"a setter on the parent",
         [](GameObject* panel, GameObject*) { panel->GetComponent<RectTransform>()->SetSizeDelta({300, 400}); },
         "Child", 260},
        {"a new parent",
         [](GameObject*, GameObject* other) { GameObject::Find("Child")->transform()->SetParent(other->transform(), false); },
         "Child", 160},
        {"the parent's size and activation, changed while it was off",
         [](GameObject* panel, GameObject*) {
             // No frame runs while the panel is off, so the pass never sees it inactive and has to
             // learn of the new size some other way.
             panel->SetActive(false);
             panel->GetComponent<RectTransform>()->SetSizeDelta({500, 400});
             panel->SetActive(true);
         },
         "Child", 460},
        {"a rect added under the parent",
         [](GameObject* panel, GameObject*) { ::Test::MakeRect(panel, "Late", {{0, 0}, {1, 1}, {0, 0}, {-40, -40}}); },
         "Late", 560},
        {"the canvas scaler's reference",
         [](GameObject*, GameObject*) {
             GameObject::Find("Canvas")->GetComponent<Engine::CanvasScaler>()->SetReferenceResolution({540, 960});
         },
         "Stretched", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ::Test::Harness h(::Test::FixtureDir("ui"));
        GameObject* canvas = ::Test::MakeCanvas();
        GameObject* panel = ::Test::MakeRect(canvas, "Panel", {.sizeDelta = {600, 400}});
        GameObject* other = ::Test::MakeRect(canvas, "Other", {.sizeDelta = {200, 100}});
        ::Test::MakeRect(panel, "Child", {{0, 0}, {1, 1}, {0, 0}, {-40, -40}});
        ::Test::MakeRect(canvas, "Stretched", {{0, 0}, {1, 1}, {0, 0}, {-40, -40}});
        // The first frame lays everything out and the second has nothing to do, so the change
        // meets a pass that is already skipping. With no frame before it, the first full layout
        // would hide a missed change.
        h.Step(2);
        c.apply(panel, other);
        h.Step();
        // Reads the stored result of the pass. Calling rect() here would lay the chain out on the
        // spot and pass even if the frame had missed the change.
        EXPECT_NEAR(rectOf(c.rect)->laidOutRect().width, c.width, 1e-3f);
    }
}

TEST(LayoutPass, ATransformMovedByCodeIsPickedUpWithoutAnyOtherChange) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    Engine::GameObject* panel = ::Test::MakeRect(canvas, "Panel", {.sizeDelta = {600, 400}});
    auto* child = ::Test::MakeRect(panel, "Child", {.anchoredPosition = {10, 0}})->GetComponent<RectTransform>();
    h.Step(2);
    // No setter of a rect is called, so the pass has to find both moves from the transforms
    // themselves.
    panel->transform()->Translate({100, 0, 0});
    child->transform()->Translate({5, 0, 0});
    h.Step();
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->anchoredPosition().x, 100, 1e-3f);
    // The child gains just its own 5, 10 + 5 = 15. The parent's 100 carries it along on the screen
    // but must not enter its offset within the parent.
    EXPECT_NEAR(child->anchoredPosition().x, 15, 1e-3f);
}

}  // namespace
