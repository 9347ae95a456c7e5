/*
 * Loads the showcase scene from the real content folder, runs it for a set time and checks what
 * the engine recorded for the main camera's pass. The Showcase fixture starts the harness and
 * loads the scene; the tests then step it, since a pass can be read only once a frame has been
 * recorded. They cover the timed camera switch, the meshes and shaders drawn, a per-object colour
 * override, and fog against the sky.
 */
#include "RenderScene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/CameraBrain.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <set>

using Engine::Render::RecordedPass;

namespace {

struct Showcase {
    ::Test::Harness h{VR_CONTENT_DIR};
    // The harness member is built before this body runs, so the scene loads into an engine that is
    // already up.
    Showcase() { Engine::SceneManager::LoadScene("EngineShowcase"); }
    const RecordedPass& Pass() const { return *::Test::LastFrame().Find("Main Camera"); }
    const Engine::CameraBrain& Brain() const { return *Engine::CameraBrain::Live().at(0); }
};

TEST(Showcase, SwitchesFromTheWideToTheCloseCameraByItsTimedRoutine) {
    Showcase s;
    s.h.StepSeconds(0.2);
    EXPECT_EQ(s.Brain().liveCamera()->name(), "Wide Camera");
    // Steps add up: at 0.5 s in total the switch has happened and its blend is under way, and at
    // 1.0 s the blend must be over.
    s.h.StepSeconds(0.3);
    EXPECT_EQ(s.Brain().liveCamera()->name(), "Close Camera");
    EXPECT_TRUE(s.Brain().isBlending());
    s.h.StepSeconds(0.5);
    EXPECT_FALSE(s.Brain().isBlending());
}

TEST(Showcase, DrawsEveryPrimitiveWithEveryShader) {
    Showcase s;
    s.h.StepSeconds(1);
    std::set<std::string> meshes;
    std::set<Engine::ShaderKind> shaders;
    for (const auto& d : s.Pass().draws) {
        meshes.insert(d.mesh);
        shaders.insert(d.shader);
    }
    // Sets drop repeats, so objects may share a mesh, but a missing or an additional mesh name
    // fails the comparison.
    EXPECT_EQ(meshes, (std::set<std::string>{"Capsule", "Cone", "Cube", "Cylinder", "Plane", "Quad", "Sphere", "Torus"}));
    EXPECT_EQ(shaders.size(), 3u);
    ASSERT_EQ(s.Pass().texts.size(), 1u);
    EXPECT_EQ(s.Pass().texts[0].text, "ENGINE SHOWCASE");
}

TEST(Showcase, TheOverriddenTwinDiffersWhileItsMaterialStaysShared) {
    Showcase s;
    s.h.Step();
    const auto* shared = s.Pass().Find("Shared Twin");
    const auto* overridden = s.Pass().Find("Override Twin");
    ASSERT_TRUE(shared && overridden);
    EXPECT_EQ(shared->material, overridden->material);
    auto* material = Engine::AssetDatabase::Load<Engine::Material>(shared->material);
    ASSERT_NE(material, nullptr);
    // The override lives in the properties recorded with the draw; the material itself keeps its
    // colour, or the shared twin would change with it.
    EXPECT_EQ(*shared->properties.FindColor("_BaseColor"), material->color());
    EXPECT_NE(*overridden->properties.FindColor("_BaseColor"), material->color());
}

TEST(Showcase, FogHidesTheFarPillarsUnderAGradientSky) {
    Showcase s;
    s.h.StepSeconds(1);
    const auto& k = s.Pass().constants;
    EXPECT_TRUE(k.fog.enabled);
    EXPECT_EQ(k.fog.mode, Engine::FogMode::Linear);
    EXPECT_EQ(k.sky.mode, Engine::SkyMode::Gradient);
    EXPECT_EQ(k.fog.color, k.sky.bottomColor);
    // With no pillar in the pass, nearest stays at 1e9 and the first distance check fails instead
    // of passing unnoticed.
    float nearest = 1e9f, farthest = 0;
    for (const auto& d : s.Pass().draws) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        if (d.object.rfind("Pillar", 0) != 0) continue;
        // The fourth column of the model matrix is the object's world position.
        const float distance = glm::distance(Engine::Vec3(d.model[3]), k.cameraPosition);
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    EXPECT_LT(nearest, k.fog.end);
    // Linear fog is complete at its end distance, so a pillar whose centre lies beyond it takes on
    // the fog colour.
    EXPECT_GT(farthest, k.fog.end);
}

}  // namespace
