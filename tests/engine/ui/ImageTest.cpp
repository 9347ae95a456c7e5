/*
 * Checks the geometry, colours and draw order that images, masks, canvases and text put into the
 * overlay list. A test builds objects under a canvas, sets their properties, steps the harness for
 * a frame and then reads the resulting quads. The helpers at the top reduce that list to an area,
 * a bounding box or a point test, so the fill tests hold however a shape is split into quads.
 * Expected positions are window pixels with y down, on a screen whose centre is (540, 960).
 */
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>
#include <cmath>

using Engine::FillMethod;
using Engine::Image;
using Engine::ImageType;
using Engine::OverlayList;
using Engine::Vec2;

namespace {

// The result is twice the signed area of the triangle that a and b span, and its sign tells on
// which side of a the vector b lies. For (400, 0) and (0, 400) it is 160000, so half of it is the
// triangle's 80000.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The overlay draws quad corners (0, 1, 2) and (0, 2, 3).
template <class Fn>
void ForEachTriangle(const OverlayList& list, Fn&& fn) {
    // Quads do not share vertices: quad q owns the four entries from q * 4 on, so quad 2 starts at
    // vertex 8.
    for (size_t q = 0; q < list.quadCount(); ++q) {
        const auto* v = &list.vertices[q * 4];
        fn(v[0].position, v[1].position, v[2].position);
        fn(v[0].position, v[2].position, v[3].position);
    }
}

// Taking the absolute value makes the winding irrelevant, and a collapsed triangle adds nothing.
// Overlapping quads count twice, so a match with the expected area also speaks against overlaps,
// not just against gaps.
float CoveredArea(const OverlayList& list) {
    float area = 0;
    ForEachTriangle(list, [&](Vec2 a, Vec2 b, Vec2 c) { area += std::abs(Cross(b - a, c - a)) * 0.5f; });
    return area;
}

// A point is inside a triangle when it lies on the same side of its three edges. Both windings are
// accepted, since the signs may be all positive or all negative, and a zero counts as neither, so
// a point on an edge is a hit.
bool Covers(const OverlayList& list, Vec2 p) {
    bool hit = false;
    ForEachTriangle(list, [&](Vec2 a, Vec2 b, Vec2 c) {
        const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // A triangle without area has to be left out: with its corners in one spot the three
        // values can never have opposite signs, and it would claim to cover points far away from
        // it.
        if (std::abs(Cross(b - a, c - a)) > 0 && !(neg && pos)) hit = true;
    });
    return hit;
}

// The start values are inverted so that the first vertex replaces both. With no vertices they stay
// inverted and the box means nothing, so use this on a list that has quads.
Engine::Rect Bounds(const OverlayList& list) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& v : list.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return Engine::Rect::MinMax(lo, hi);
}

// Members are initialised in the order they are declared, so the harness is up before the canvas
// is made. Keep h first.
struct Fixture {
    ::Test::Harness h{::Test::FixtureDir("ui")};
    Engine::GameObject* canvas = ::Test::MakeCanvas();
    // 400 x 400 around the screen's centre (540, 960).
    Image* AddImage(Vec2 size = {400, 400}) {
        return ::Test::MakeRect(canvas, "Image", {.sizeDelta = size})->AddComponent<Image>();
    }
    // Steps one frame before reading, so changes made since the last call are in the result. The
    // list is passed on by reference: use it while the fixture is alive, and call again after a
    // further change.
    const OverlayList& Frame() {
        h.Step();
        return ::Test::Overlay(h);
    }
};

TEST(ImageFill, LinearFillsCoverTheirFractionFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        // Given as x, y, width, height. The full image spans x 340 to 740 and y 760 to 1160.
        // Horizontal origin 1 fills from the right, so 0.3 gives 120 pixels starting at 740 - 120
        // = 620. Vertical origin 0 fills from the bottom, so 0.25 gives 100 pixels starting at
        // 1160 - 100 = 1060.
        Engine::Rect covered;  // window pixels, y down
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, {340, 760, 200, 400}},
        {FillMethod::Horizontal, 1, 0.3f, {620, 760, 120, 400}},
        {FillMethod::Vertical, 0, 0.25f, {340, 1060, 400, 100}},
        {FillMethod::Vertical, 1, 0.75f, {340, 760, 400, 300}},
        {FillMethod::Horizontal, 0, 1.0f, {340, 760, 400, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << " " << c.amount);
        Fixture f;
        Image* image = f.AddImage();
        image->SetType(ImageType::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const OverlayList& drawn = f.Frame();
        // Area and bounds are checked together: the bounds alone would miss a hole in the middle,
        // and the area alone would miss a fill that starts from the wrong side.
        EXPECT_NEAR(CoveredArea(drawn), 400 * 400 * c.amount, 1);
        const Engine::Rect b = Bounds(drawn);
        EXPECT_NEAR(b.x, c.covered.x, 1e-2f);
        EXPECT_NEAR(b.y, c.covered.y, 1e-2f);
        EXPECT_NEAR(b.width, c.covered.width, 1e-2f);
        EXPECT_NEAR(b.height, c.covered.height, 1e-2f);
    }
}

TEST(ImageFill, EmptyFillDrawsNothing) {
    Fixture f;
    Image* image = f.AddImage();
    image->SetType(ImageType::Filled);
    // An amount of zero has to leave out the quad itself. A collapsed quad would have no area
    // either, so the test counts quads instead of measuring.
    image->SetFillAmount(0);
    EXPECT_EQ(f.Frame().quadCount(), 0u);
}

// On a square, sweeps of whole eighths cover exactly that fraction of the area.
TEST(ImageFill, RadialFillCoversItsAngleClockwiseFromTheBottom) {
    // One eighth is a 45 degree sweep, from the middle of the bottom edge to a corner. That is a
    // triangle of 200 x 200 / 2 = 20000 square pixels, exactly an eighth of 160000. Other angles
    // cut the square unevenly, so their area would not equal the fraction.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(amount);
        Fixture f;
        Image* image = f.AddImage();
        image->SetType(ImageType::Filled);
        // Method, origin and direction are not set here, so this also holds the defaults of a
        // filled image to a full radial sweep.
        image->SetFillAmount(amount);
        EXPECT_NEAR(CoveredArea(f.Frame()), 400 * 400 * amount, 1);
    }
    // Directions from the centre, in degrees clockwise on the screen from straight down.
    struct Case {
        // An amount of 0.3 sweeps 108 degrees, so 100 is covered and 115 is not. Counter-clockwise
        // the same sweep covers 252 to 360, which takes in 255 and 350 but not 5. An amount of 0.9
        // ends at 324, between the probes at 300 and 330.
        float amount;
        bool clockwise;
        float degrees;
        bool covered;
    } cases[] = {
        {0.3f, true, 5, true},     {0.3f, true, 100, true}, {0.3f, true, 115, false},
        {0.3f, true, 250, false},  {0.3f, false, 5, false}, {0.3f, false, 255, true},
        {0.3f, false, 350, true},  {0.9f, true, 300, true}, {0.9f, true, 330, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.clockwise ? " clockwise " : " counter ") << c.degrees);
        Fixture f;
        Image* image = f.AddImage();
        image->SetType(ImageType::Filled);
        image->SetFillAmount(c.amount);
        image->SetFillClockwise(c.clockwise);
        // Clockwise on the screen (y down) from straight down passes the left side first.
        const float a = c.degrees * 3.14159265f / 180;
        // At 0 degrees the offset is (0, 100), straight down, and at 90 it is (-100, 0), to the
        // left. A distance of 100 stays inside the square in whatever direction, as its edges are
        // at least 200 from the centre.
        const Vec2 probe = Vec2{540, 960} + 100.0f * Vec2{-std::sin(a), std::cos(a)};
        EXPECT_EQ(Covers(f.Frame(), probe), c.covered);
    }
}

TEST(ImageFill, RadialOriginsStartOnTheirSide) {
    // A quarter turn clockwise from each origin covers one quadrant.
    const Vec2 expected[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};  // bottom-left, bottom-right, ... (y down)
    for (int origin = 0; origin < 4; ++origin) {
        SCOPED_TRACE(origin);
        Fixture f;
        Image* image = f.AddImage();
        image->SetType(ImageType::Filled);
        image->SetFillOrigin(origin);
        image->SetFillAmount(0.25f);
        const Engine::Rect b = Bounds(f.Frame());
        // Reduces the covered box to the signs of its offset from the image's centre. For origin 0
        // the box spans x 340 to 540 and y 960 to 1160, its centre is (440, 1060), and the signs
        // are (-1, 1). Signs are exact, so they can be compared without a tolerance.
        const Vec2 quadrant = glm::sign(b.center() - Vec2{540, 960});
        EXPECT_EQ(quadrant, expected[origin]);
        EXPECT_NEAR(b.width, 200, 1e-2f);
    }
}

TEST(Image, SlicedKeepsItsBordersWhileTheMiddleStretches) {
    Fixture f;
    // The test owns the sprite and hands the image a plain pointer, so the sprite has to stay in
    // scope until the frame is drawn.
    auto sprite = Engine::Sprite::FromShape({Engine::SpriteShape::RoundedBox, {64, 64}, Engine::Color::White(), 16});
    Image* image = f.AddImage({400, 100});
    image->SetSprite(sprite.get());
    image->SetType(ImageType::Sliced);
    const OverlayList& drawn = f.Frame();
    // Borders of 16 cut the rect into three columns and three rows. The middle column is 400 - 32
    // = 368 wide and the middle row 100 - 32 = 68 high. The assert stops the test before vertices
    // are read from a list of another shape.
    ASSERT_EQ(drawn.quadCount(), 9u);
    EXPECT_NEAR(CoveredArea(drawn), 400 * 100, 1);
    // The first cell is the bottom-left corner: 16 x 16 pixels showing 16 x 16 texels.
    const auto* corner = &drawn.vertices[0];
    // Within a quad, corner 1 lies to the right of corner 0 and corner 3 lies below it, as y grows
    // downwards.
    EXPECT_NEAR(corner[1].position.x - corner[0].position.x, 16, 1e-3f);
    EXPECT_NEAR(corner[3].position.y - corner[0].position.y, 16, 1e-3f);
    // 16 of the sprite's 64 texels are a quarter of the texture. The v coordinate reaches 1 at the
    // bottom edge.
    EXPECT_NEAR(corner[1].uv.x - corner[0].uv.x, 0.25f, 1e-5f);
    EXPECT_NEAR(corner[3].uv.y, 1.0f, 1e-5f);
    EXPECT_EQ(drawn.runs.at(0).texture, sprite->texture());
}

TEST(Image, PreserveAspectFitsTheSpriteInsideTheRect) {
    Fixture f;
    auto sprite = Engine::Sprite::FromShape({Engine::SpriteShape::Circle, {100, 50}});
    Image* image = f.AddImage({400, 400});
    image->SetSprite(sprite.get());
    image->SetPreserveAspect(true);
    const Engine::Rect b = Bounds(f.Frame());
    // The sprite is twice as wide as high, so the width is the limit: 400 wide leaves 200 high.
    // The spare height is split evenly above and below, which keeps the centre at 960.
    EXPECT_NEAR(b.width, 400, 1e-2f);
    EXPECT_NEAR(b.height, 200, 1e-2f);
    EXPECT_NEAR(b.center().y, 960, 1e-2f);
}

TEST(Image, ColourTimesTintTimesGroupAlphas) {
    Fixture f;
    auto* outer = f.canvas->AddComponent<Engine::CanvasGroup>();
    outer->SetAlpha(0.5f);
    Image* image = f.AddImage();
    image->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    image->SetColor({1, 0.5f, 0.25f, 0.8f});
    // With a duration of 0 the tint takes its end value without a fade, so the next frame already
    // shows it.
    image->CrossFadeColor({0.5f, 1, 1, 1}, 0);
    const OverlayList& drawn = f.Frame();
    ASSERT_EQ(drawn.quadCount(), 1u);
    const Engine::Color c = drawn.vertices[0].color;
    // Colour and tint multiply channel by channel: red is 1 x 0.5, green 0.5 x 1 and blue 0.25 x
    // 1. The two groups touch alpha alone, giving 0.8 x 0.5 x 0.5 = 0.2.
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.8f * 0.25f, 1e-5f);
    // A group that ignores its parents starts from full alpha.
    image->gameObject()->GetComponent<Engine::CanvasGroup>()->SetIgnoreParentGroups(true);
    // The canvas's group drops out and the image's own 0.5 remains, so alpha rises from 0.2 to
    // 0.4.
    EXPECT_NEAR(f.Frame().vertices[0].color.a, 0.8f * 0.5f, 1e-5f);
}

TEST(RectMask, ClipsWhatIsBelowItToItsRect) {
    Fixture f;
    Engine::GameObject* page = ::Test::MakeRect(f.canvas, "Page", {.sizeDelta = {200, 200}});
    page->AddComponent<Engine::RectMask>();
    // Half inside the mask, shifted right; another wholly outside.
    ::Test::MakeRect(page, "Inside", {.anchoredPosition = {100, 0}, .sizeDelta = {200, 200}})->AddComponent<Image>();
    ::Test::MakeRect(page, "Outside", {.anchoredPosition = {400, 0}, .sizeDelta = {100, 100}})->AddComponent<Image>();
    // The page spans x 440 to 640 and the shifted image 540 to 740, so the strip from 540 to 640
    // is left, 100 x 200 pixels. The other image starts at 890 and must add no area.
    const OverlayList& drawn = f.Frame();
    EXPECT_NEAR(CoveredArea(drawn), 100 * 200, 1);
    const Engine::Rect b = Bounds(drawn);
    EXPECT_NEAR(b.x, 540, 1e-2f);
    EXPECT_NEAR(b.x + b.width, 640, 1e-2f);
    // Texture coordinates are cut with the geometry: the left half of the texture shows.
    float uMax = 0;
    for (const auto& v : drawn.vertices) uMax = std::max(uMax, v.uv.x);
    EXPECT_NEAR(uMax, 0.5f, 1e-4f);
}

TEST(Canvas, HigherSortOrderDrawsLaterAndHiddenObjectsNotAtAll) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    // The canvas with the higher order is created first, so drawing in order of creation would
    // fail the colour checks below.
    Engine::GameObject* top = ::Test::MakeCanvas("Top", 5);
    Engine::GameObject* bottom = ::Test::MakeCanvas("Bottom", 0);
    ::Test::MakeRect(top, "Red")->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    ::Test::MakeRect(bottom, "Blue")->AddComponent<Image>()->SetColor({0, 0, 1, 1});
    Engine::GameObject* hidden = ::Test::MakeRect(bottom, "Hidden");
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    h.Step();
    const OverlayList& drawn = ::Test::Overlay(h);
    ASSERT_EQ(drawn.quadCount(), 2u);
    EXPECT_EQ(drawn.vertices[0].color, Engine::Color(0, 0, 1, 1));
    // Vertex 4 is the first corner of the second quad. Later quads paint over earlier ones, so the
    // red canvas ends up on top.
    EXPECT_EQ(drawn.vertices[4].color, Engine::Color(1, 0, 0, 1));
}

TEST(Canvas, CameraCanvasesDrawUnderOverlaysAndOnlyWhileTheirCameraIsLive) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    Engine::GameObject* overlay = ::Test::MakeCanvas("Overlay", 0);
    // Its sort order is the higher one, yet it must come first in the list: the render mode
    // decides before the sort order does.
    Engine::GameObject* withCamera = ::Test::MakeCanvas("WithCamera", 10);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    auto* canvas = withCamera->GetComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    ::Test::MakeRect(overlay, "Red")->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    ::Test::MakeRect(withCamera, "Blue")->AddComponent<Image>()->SetColor({0, 0, 1, 1});
    h.Step();
    ASSERT_EQ(::Test::Overlay(h).quadCount(), 2u);
    EXPECT_EQ(::Test::Overlay(h).vertices[0].color, Engine::Color(0, 0, 1, 1));
    // Switching off the camera component is enough to take the canvas off the screen. The overlay
    // canvas needs no camera and stays.
    camera->SetEnabled(false);
    h.Step();
    ASSERT_EQ(::Test::Overlay(h).quadCount(), 1u);
    EXPECT_EQ(::Test::Overlay(h).vertices[0].color, Engine::Color(1, 0, 0, 1));
}

TEST(Text, WrapsBetweenWordsAtTheRectWidth) {
    const Engine::FontFace& face = Engine::FontFace::Default();
    // Measuring the two words with the same face and size gives the exact width at which the wrap
    // changes, so the test does not depend on the font's metrics. One unit more keeps them on a
    // line and one less splits them.
    const float two = Engine::LayoutText(face, "tall tree", 40, Engine::TextAlignment::Left).width;
    EXPECT_EQ(Engine::WrapText(face, "tall tree grows", 40, two + 1), "tall tree\ngrows");
    EXPECT_EQ(Engine::WrapText(face, "tall tree grows", 40, two - 1), "tall\ntree\ngrows");
    // Line breaks already in the text are kept even when there is room to spare.
    EXPECT_EQ(Engine::WrapText(face, "a\nb c", 40, 1000), "a\nb c");
    // A single word wider than the limit stays whole and overflows; it is not split, and no empty
    // line is put before it.
    EXPECT_EQ(Engine::WrapText(face, "unbreakable", 40, 5), "unbreakable");
}

TEST(Text, AlignsItsGlyphsInsideTheRect) {
    struct Case {
        Engine::TextAnchor alignment;
        Vec2 side;  // -1, 0 or 1: where the glyphs' bounds sit in the rect (y down)
    } cases[] = {
        {Engine::TextAnchor::UpperLeft, {-1, -1}},
        {Engine::TextAnchor::MiddleCenter, {0, 0}},
        {Engine::TextAnchor::LowerRight, {1, 1}},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto* text = ::Test::MakeRect(f.canvas, "Label", {.sizeDelta = {600, 300}})->AddComponent<Engine::Text>();
        text->SetText("SCORE 120");
        text->SetFontSize(60);
        text->SetAlignment(c.alignment);
        const OverlayList& drawn = f.Frame();
        ASSERT_EQ(drawn.quadCount(), 8u);  // the space has no glyph to draw
        EXPECT_EQ(drawn.runs.at(0).texture, Engine::FontFace::Default().atlas());
        const Engine::Rect b = Bounds(drawn);
        // The slack is the room the glyphs leave free. Half of it, times the side, is how far
        // their centre moves from the rect's centre: glyphs 300 wide would leave 300, and
        // UpperLeft would put their centre at 540 - 150 = 390.
        const float slackX = 600 - b.width, slackY = 300 - b.height;
        const Vec2 expectedCentre = Vec2{540, 960} + c.side * Vec2{slackX, slackY} * 0.5f;
        EXPECT_NEAR(b.center().x, expectedCentre.x, 8) << static_cast<int>(c.alignment);
        EXPECT_NEAR(b.center().y, expectedCentre.y, 12) << static_cast<int>(c.alignment);
    }
}

}  // namespace
