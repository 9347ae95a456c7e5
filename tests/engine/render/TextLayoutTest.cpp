/*
 * Checks text measuring and layout against the default font, then the label component and the font
 * asset built on them. Width lays a string out left-aligned and returns its width, which the
 * layout tests use as their yardstick for scaling, kerning, line breaks and alignment. Later tests
 * hold TextWidth to the same result, follow a label's text into its glyph mesh, and load fonts
 * through the asset database.
 */
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::FontFace;
using Engine::LayoutText;
using Engine::TextAlignment;

namespace {

const FontFace& Font() { return FontFace::Default(); }

float Width(const std::string& text, float size = 1) {
    return LayoutText(Font(), text, size, TextAlignment::Left).width;
}

TEST(TextLayout, WidthGrowsWithTheTextAndScalesWithTheSize) {
    EXPECT_GT(Width("WWWW"), 2 * Width("iiii"));
    EXPECT_NEAR(Width("Volley Run", 36), 36 * Width("Volley Run"), 1e-3f);
    // A space draws nothing but still moves the pen on.
    EXPECT_GT(Width("a b"), Width("ab"));
    EXPECT_FLOAT_EQ(Width(""), 0);
    // A bold sans "M" is about as wide as the font is high; "i" far narrower.
    EXPECT_GT(Width("M"), 0.6f);
    EXPECT_LT(Width("M"), 1.0f);
    EXPECT_LT(Width("i"), 0.4f);
}

TEST(TextLayout, KernedPairsSitCloserThanTheirGlyphsApart) {
    // Kerning must pull this pair together by more than a hundredth of the size; "HH" below has no
    // kerning and adds up exactly.
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.01f);
    EXPECT_FLOAT_EQ(Width("HH"), 2 * Width("H"));
}

TEST(TextLayout, EachLineIsMeasuredAndTheWidestSetsTheWidth) {
    const auto layout = LayoutText(Font(), "TAP\nTO PLAY", 2, TextAlignment::Left);
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_NEAR(layout.lineWidths[0], Width("TAP", 2), 1e-4f);
    EXPECT_NEAR(layout.lineWidths[1], Width("TO PLAY", 2), 1e-4f);
    EXPECT_FLOAT_EQ(layout.width, layout.lineWidths[1]);
    EXPECT_NEAR(layout.height, 2 * Font().lineHeight() + 2, 1e-4f);
    // Nine glyphs with ink; the space has none.
    EXPECT_EQ(layout.quads.size(), 9u);
    // Quads 0 to 2 are "TAP", so quad 3 opens the second line. Y points up, which puts the top of
    // that glyph below the bottom of the "P".
    EXPECT_LT(layout.quads[3].max.y, layout.quads[2].min.y);
}

struct AlignCase {
    TextAlignment alignment;
    float expectedStart;  // where the pen starts, as a share of the width
};

class Align : public testing::TestWithParam<AlignCase> {};

TEST_P(Align, LinesStartCentreOrEndAtTheOrigin) {
    const float width = Width("Level 12");
    const auto layout = LayoutText(Font(), "Level 12", 1, GetParam().alignment);
    const auto left = LayoutText(Font(), "Level 12", 1, TextAlignment::Left);
    // Comparing with the left-aligned layout cancels the gap between the pen and the first glyph's
    // ink, leaving just the shift: half the width to the left when centred.
    const float shift = layout.quads[0].min.x - left.quads[0].min.x;
    EXPECT_NEAR(shift, GetParam().expectedStart * width, 1e-4f);
    // The last glyph must move as far as the first, so the line shifts as a whole without
    // stretching.
    EXPECT_NEAR(layout.quads.back().max.x - left.quads.back().max.x, shift, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Render, Align,
                         testing::Values(AlignCase{TextAlignment::Left, 0}, AlignCase{TextAlignment::Center, -0.5f},
                                         AlignCase{TextAlignment::Right, -1}));

TEST(TextLayout, ReadsUtf8AndShowsWhatItCannotAsAQuestionMark) {
    EXPECT_EQ(LayoutText(Font(), "é", 1, TextAlignment::Left).quads.size(), 1u);
    EXPECT_FLOAT_EQ(Width("é"), Width("\xC3\xA9"));
    // Proves that the accented letter has a glyph of its own and is not replaced.
    EXPECT_NE(Width("é"), Width("?"));
    // This byte cannot occur in UTF-8. The next string is a three-byte sequence cut off after two
    // and yields one question mark, not two; the last is complete, but the font has no glyph for
    // it.
    EXPECT_FLOAT_EQ(Width("\xFF"), Width("?"));
    EXPECT_FLOAT_EQ(Width("\xE2\x82"), Width("?"));
    EXPECT_FLOAT_EQ(Width("\xE2\x9C\x93"), Width("?"));
}

// Measuring reads the pen advances alone; it must agree with the laid-out width to the bit.
TEST(TextLayout, MeasuredWidthIsTheLaidOutWidth) {
    const struct {
        const char* text;
        float size;
    } cases[] = {{"", 1},          {"AV", 1},      {"Level 12", 36},  {"TAP\nTO PLAY", 2}, {"short\nmuch longer", 3},
                 {"x\n\n", 1},    {"é ü", 7},     {"\xFF\xE2\x82", 1}, {"\xE2\x9C\x93 ok", 5}, {"-3.5K", 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Exact equality on purpose: adding the same advances in a different order could already
        // change the last bit of the sum.
        EXPECT_EQ(Engine::TextWidth(Font(), c.text, c.size), Width(c.text, c.size));
    }
}

TEST(TextLabel, GlyphMeshFollowsTheTextAndIsCentredOnTheObject) {
    ::Test::Harness h;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::TextLabel>();
    label->SetText("GO");
    label->SetSize(2);
    const Engine::Mesh& mesh = label->GlyphMesh();
    // Each glyph is a quad of four vertices and two triangles, so two letters give 8 vertices and
    // 12 indices.
    EXPECT_EQ(mesh.vertices().size(), 8u);
    EXPECT_EQ(mesh.triangles().size(), 12u);
    EXPECT_NEAR(label->layout().width, Width("GO", 2), 1e-4f);
    // Centred: the ink box straddles the origin both ways.
    EXPECT_LT(mesh.bounds().center.x * mesh.bounds().center.x, 0.01f);
    EXPECT_LT(std::abs(mesh.bounds().center.y), 0.5f);
    // Copied out as a number, because the mesh behind the reference may be rebuilt by the next
    // GlyphMesh call.
    const uint32_t before = mesh.version();
    label->SetText("GO!");
    EXPECT_EQ(label->GlyphMesh().vertices().size(), 12u);
    EXPECT_GT(label->GlyphMesh().version(), before);
}

TEST(FontAsset, FindsSystemFontsAndNamesAMissingFile) {
    ::Test::Harness h(::Test::FixtureDir("render"));
    auto* bold = Engine::AssetDatabase::Load<Engine::Font>("Fonts/Bold");
    ASSERT_NE(bold, nullptr);
    // The same object, not just an equal one: the asset and the default share one loaded face.
    EXPECT_EQ(&bold->face(), &FontFace::Default());
    try {
        Engine::AssetDatabase::Load("Fonts/Missing");
        FAIL() << "loaded";
    } catch (const Engine::ContentError& e) {
        const std::string what = e.what();
        // The error must name both the asset that asked for the font and the font file it could
        // not find.
        EXPECT_NE(what.find("assets/Fonts/Missing.json"), std::string::npos) << what;
        EXPECT_NE(what.find("nowhere/Missing.ttf"), std::string::npos) << what;
    }
}

}  // namespace
