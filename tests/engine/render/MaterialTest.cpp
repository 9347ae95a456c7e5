/*
 * Checks which values a renderer draws with: its own overrides come first, then those of the
 * shared material, and a plain white Lit look when it has no material. Most tests build two cubes
 * on one material, change one side, step and read the recorded draws. The last one loads materials
 * from asset files.
 */
#include "RenderScene.h"
#include "engine/core/Asset.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::Color;
using Engine::Material;
using Engine::PrimitiveType;
using Engine::ShaderKind;

namespace {

constexpr Color kTeal{0.1f, 0.6f, 0.6f, 1};
constexpr Color kOrange{1, 0.5f, 0, 1};

// Returns the clear colour when the pass, the draw or the property is missing, so the comparison
// fails instead of reading through null.
Color DrawnColor(const std::string& object) {
    const auto* pass = ::Test::LastFrame().Find("Camera");
    const auto* draw = pass ? pass->Find(object) : nullptr;
    if (!draw) return Color::Clear();
    const Color* c = draw->properties.FindColor("_BaseColor");
    return c ? *c : Color::Clear();
}

// Two visible cubes that point at one material, so a change to one renderer can be told from a
// change to the material. Build it after the Harness, since its constructor creates scene objects.
struct Twins {
    Material material{ShaderKind::Lit, kTeal};
    Engine::MeshRenderer* shared = nullptr;
    Engine::MeshRenderer* overridden = nullptr;
    Twins() {
        ::Test::MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
        shared = ::Test::MakeShape("Shared", PrimitiveType::Cube, {-1, 0, 0}, &material);
        overridden = ::Test::MakeShape("Overridden", PrimitiveType::Cube, {1, 0, 0}, &material);
    }
};

TEST(MaterialOverride, ChangesOneRendererAndLeavesTheSharedMaterialAlone) {
    ::Test::Harness h;
    Twins t;
    t.overridden->SetColor("_BaseColor", kOrange);
    t.overridden->SetFloat("_Smoothness", 0.9f);
    h.Step();
    EXPECT_EQ(DrawnColor("Overridden"), kOrange);
    EXPECT_EQ(DrawnColor("Shared"), kTeal);
    EXPECT_EQ(t.material.color(), kTeal);
    // No float is stored in the material, as the next check shows, so 0.5 is the default; the
    // override of 0.9 must not have been written into it.
    EXPECT_FLOAT_EQ(t.material.GetFloat("_Smoothness"), 0.5f);
    EXPECT_EQ(t.material.properties().floats.size(), 0u);
    // Without an override, the renderer answers with the material's value.
    EXPECT_EQ(t.shared->GetColor("_BaseColor"), kTeal);
}

TEST(MaterialOverride, SharedMaterialChangesReachEveryRendererExceptWhereOverridden) {
    ::Test::Harness h;
    Twins t;
    t.overridden->SetColor("_BaseColor", kOrange);
    // Draws once with the old colour, so the changes below must reach renderers that have already
    // been drawn.
    h.Step();
    const Color blue{0, 0, 1, 1};
    t.material.SetColor(blue);
    t.material.SetColor("_EmissionColor", {0.2f, 0, 0, 1});
    h.Step();
    EXPECT_EQ(DrawnColor("Shared"), blue);
    EXPECT_EQ(DrawnColor("Overridden"), kOrange);
    // The material's other values still reach the overridden renderer.
    const auto* draw = ::Test::LastFrame().Find("Camera")->Find("Overridden");
    // Stops the test before the next line would read through a null pointer.
    ASSERT_NE(draw->properties.FindColor("_EmissionColor"), nullptr);
    EXPECT_EQ(*draw->properties.FindColor("_EmissionColor"), (Color{0.2f, 0, 0, 1}));
}

TEST(MaterialOverride, ClearingOverridesFallsBackToTheMaterial) {
    ::Test::Harness h;
    Twins t;
    t.overridden->SetColor("_BaseColor", kOrange);
    // The override is drawn once before it is cleared, so a value kept from that frame would show.
    h.Step();
    t.overridden->ClearOverrides();
    h.Step();
    EXPECT_EQ(DrawnColor("Overridden"), kTeal);
}

TEST(Renderer, DisabledOrInactiveDrawsNothingUntilBack) {
    ::Test::Harness h;
    Twins t;
    // Two ways to hide a shape: switching off the component and switching off its whole object.
    t.shared->SetEnabled(false);
    t.overridden->gameObject()->SetActive(false);
    h.Step();
    // The camera still gets its pass, only with no draws in it.
    EXPECT_TRUE(::Test::LastFrame().Find("Camera")->draws.empty());
    t.shared->SetEnabled(true);
    t.overridden->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(::Test::LastFrame().Find("Camera")->draws.size(), 2u);
}

TEST(Renderer, WithoutMaterialDrawsWhiteAndLit) {
    ::Test::Harness h;
    ::Test::MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    ::Test::MakeShape("Bare", PrimitiveType::Sphere, {0, 0, 0});
    h.Step();
    const auto* draw = ::Test::LastFrame().Find("Camera")->Find("Bare");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->shader, ShaderKind::Lit);
    EXPECT_EQ(DrawnColor("Bare"), Color::White());
    EXPECT_EQ(draw->mesh, "Sphere");
}

TEST(MaterialAsset, ReadsShaderAndPropertiesWithTheBaseColorFirst) {
    ::Test::Harness h(::Test::FixtureDir("render"));
    auto* tinted = Engine::AssetDatabase::Load<Material>("Materials/Tinted");
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->shader(), ShaderKind::Unlit);
    // The size is asserted before the entries are indexed, and the base colour must hold the first
    // place.
    ASSERT_EQ(tinted->properties().colors.size(), 2u);
    EXPECT_EQ(tinted->properties().colors[0].name, "_BaseColor");
    EXPECT_EQ(tinted->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(tinted->GetColor("_EmissionColor"), (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(tinted->GetFloat("_Smoothness"), 0.9f);

    auto* plain = Engine::AssetDatabase::Load<Material>("Materials/Plain");
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->properties().colors.size(), 1u);
    EXPECT_EQ(plain->properties().colors[0].name, "_BaseColor");
    // White and Lit, the same look as a renderer without a material.
    EXPECT_EQ(plain->color(), Color::White());
    EXPECT_EQ(plain->shader(), ShaderKind::Lit);
}

}  // namespace
