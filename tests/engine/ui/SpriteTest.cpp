/*
 * Checks how sprites get their pixels, size and slicing border, whether drawn from a shape or
 * loaded as an asset. The shape cases rasterize into a plain RGBA byte buffer and probe single
 * pixels of it through At. The asset cases load by path through the AssetDatabase, so each first
 * sets up a Harness over the ui fixture folder. Broken assets have to end in a ContentError whose
 * text leads back to the file and the field.
 */
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include "engine/ui/Sprite.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::Sprite;
using Engine::SpriteShape;
using Engine::SpriteShapeSpec;

namespace {

struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

// Pixels lie row by row with four bytes each, so in a 64-wide image (32, 3) starts at byte (3 * 64
// + 32) * 4 = 896. Nothing checks the coordinates; the caller has to stay inside the image.
Pixel At(const std::vector<uint8_t>& pixels, int width, int x, int y) {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(SpriteShapes, DrawTheirShapeInTheirColourWithSoftEdges) {
    const Engine::Color orange{1, 0.5f, 0, 1};
    struct Case {
        SpriteShapeSpec spec;
        int x, y;
        int alpha;  // -1: between, the edge
    } cases[] = {
        {{SpriteShape::Circle, {64, 64}, orange}, 32, 32, 255},
        {{SpriteShape::Circle, {64, 64}, orange}, 0, 0, 0},
        {{SpriteShape::Circle, {64, 64}, orange}, 0, 32, -1},
        {{SpriteShape::Circle, {128, 64}, orange}, 10, 32, 0},  // a circle fits the shorter side
        {{SpriteShape::Ring, {64, 64}, orange, 0, 8}, 32, 32, 0},
        {{SpriteShape::Ring, {64, 64}, orange, 0, 8}, 32, 3, 255},
        {{SpriteShape::Ring, {64, 64}, orange, 0, 8}, 32, 12, 0},
        {{SpriteShape::RoundedBox, {64, 32}, orange, 12}, 0, 0, 0},
        {{SpriteShape::RoundedBox, {64, 32}, orange, 12}, 32, 0, 255},
        {{SpriteShape::RoundedBox, {64, 32}, orange, 12}, 0, 16, 255},
        {{SpriteShape::RoundedBox, {64, 32}, orange, 12}, 3, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.spec.shape) << " at " << c.x << ", " << c.y);
        const int w = static_cast<int>(c.spec.size.x), h = static_cast<int>(c.spec.size.y);
        // At copies the four bytes out, so the temporary buffer may go at the end of this
        // statement.
        const Pixel p = At(Engine::RasterizeShape(c.spec, w, h), w, c.x, c.y);
        EXPECT_EQ(p.r, 255);
        // Half green gives 0.5 * 255 = 127.5, rounded up to 128. The colour is checked even where
        // alpha is 0: edges fade through alpha alone and never darken the colour.
        EXPECT_EQ(p.g, 128);
        EXPECT_EQ(p.b, 0);
        if (c.alpha >= 0) {
            EXPECT_EQ(p.a, c.alpha);
        } else {
            EXPECT_GT(p.a, 0);
            EXPECT_LT(p.a, 255);
        }
    }
}

TEST(Sprite, ARoundedBoxSlicesAtItsCornerRadius) {
    auto box = Sprite::FromShape({SpriteShape::RoundedBox, {64, 48}, Engine::Color::White(), 16});
    EXPECT_EQ(box->border(), Engine::Vec4(16, 16, 16, 16));
    EXPECT_EQ(box->size(), Engine::Vec2(64, 48));
    // A radius of 16 does not fit a height of 20, so the border is held to half the shorter side,
    // 20 / 2 = 10.
    auto big = Sprite::FromShape({SpriteShape::RoundedBox, {64, 20}, Engine::Color::White(), 16});
    EXPECT_EQ(big->border(), Engine::Vec4(10, 10, 10, 10));
}

TEST(Sprite, LoadsAPngFromTheSpritesFolder) {
    ::Test::Harness h(::Test::FixtureDir("ui"));
    auto* sprite = Engine::AssetDatabase::Load<Sprite>("Sprites/Swatch");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->size(), Engine::Vec2(3, 2));
    EXPECT_EQ(sprite->border(), Engine::Vec4(1, 0, 1, 0));
    EXPECT_EQ(sprite->texture()->format(), Engine::TextureFormat::RGBA8);
    const auto& px = sprite->texture()->pixels();
    // Rows from the top, as the file stores them.
    EXPECT_EQ(At(px, 3, 0, 0), (Pixel{255, 0, 0, 255}));
    // Column 2 is the last of three. Blue here and grey one row below would show up swapped if the
    // rows were read from the bottom.
    EXPECT_EQ(At(px, 3, 2, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(px, 3, 2, 1), (Pixel{128, 128, 128, 128}));

    auto* dot = Engine::AssetDatabase::Load<Sprite>("Sprites/Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->size(), Engine::Vec2(32, 32));
    EXPECT_EQ(At(dot->texture()->pixels(), 32, 16, 16), (Pixel{255, 128, 0, 255}));
}

TEST(Sprite, AFaultySpriteAssetIsAContentErrorNamingItsField) {
    struct Case {
        const char* asset;
        const char* expected;
    } cases[] = {
        {"Broken/Both", "field file: a sprite names either a file or a shape"},
        {"Broken/Missing", "field file: cannot read sprites/nowhere.png"},
    };
    for (const Case& c : cases) {
        ::Test::Harness h(::Test::FixtureDir("ui"));
        try {
            Engine::AssetDatabase::Load(c.asset);
            // Reached only when Load did not throw. The failure is recorded and the loop goes on
            // with the next case.
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const Engine::ContentError& e) {
            // The message has to hold the whole asset path, for example assets/Broken/Both.json.
            EXPECT_NE(std::string(e.what()).find(std::string("assets/") + c.asset + ".json"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
