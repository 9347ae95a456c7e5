/*
 * Follows particles from the simulation into the data a camera pass would draw, and checks how a
 * material finds its texture. MakeCamera and MakeSparks set up a known view. The harness's own
 * recorded frame must stay free of particles, while a FrameBuilder with billboards switched on
 * must turn the same kind of scene into quads.
 */
#include "EffectsScene.h"
#include "engine/core/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::ParticleBurst;
using Engine::ParticleSystem;
using Engine::Vec3;

namespace {

Engine::Camera* MakeCamera() {
    Engine::GameObject* go = Engine::GameObject::Create("Camera");
    go->SetTag("MainCamera");
    // The camera looks along +z from here, so sparks at z 0 are in view and those at z -20 are
    // behind it.
    go->transform()->SetPosition({0, 0, -10});
    return go->AddComponent<Engine::Camera>();
}

// With zero speed and a point shape every spark stays exactly at the emitter, which lets the tests
// compare positions without a tolerance.
ParticleSystem* MakeSparks(int count, Vec3 at) {
    ParticleSystem* ps = ::Test::MakeParticles("Sparks", [count](ParticleSystem& p) {
        p.startSpeed = 0;
        p.startSize = 0.5f;
        p.startRotation = 90;
        p.shape.type = Engine::EmitterShapeType::Point;
        p.bursts = {ParticleBurst{0, count}};
    });
    ps->transform()->SetPosition(at);
    return ps;
}

TEST(ParticleDrawData, HeadlessFramesSimulateButDrawNoParticle) {
    ::Test::Harness h;
    MakeCamera();
    ParticleSystem* ps = MakeSparks(12, {0, 0, 0});
    h.Step(3);
    EXPECT_EQ(ps->particleCount(), 12);
    const auto& frame = h.runtime().GetModule<Engine::Render::RenderModule>()->recordedFrame();
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_TRUE(frame.passes[0].draws.empty());
    EXPECT_EQ(frame.passes[0].batches, 0u);
}

TEST(ParticleDrawData, AWindowsPassGetsOneCameraFacingQuadAParticleInOneBatch) {
    ::Test::Harness h;
    Engine::Camera* camera = MakeCamera();
    MakeSparks(5, {0, 1, 0});
    MakeSparks(3, {0, 0, -20});  // behind the camera
    h.Step();
    Engine::Render::FrameBuilder builder;
    builder.SetBillboards(true);
    Engine::Render::CameraPass pass;
    builder.Build(*camera, {540, 960}, Engine::RenderSettings::Active(), pass);
    ASSERT_EQ(pass.instances.size(), 5u);
    // The three sparks behind the camera are counted as culled and get no instance, so only five
    // of the eight remain.
    EXPECT_EQ(pass.culled, 3);
    ASSERT_EQ(pass.batches.size(), 1u);
    EXPECT_EQ(pass.batches[0].mesh->name(), "Quad");
    EXPECT_EQ(pass.batches[0].shader, Engine::ShaderKind::UnlitTransparent);
    EXPECT_NE(pass.batches[0].texture, nullptr);
    for (const auto& i : pass.instances) {
        EXPECT_EQ(Vec3(i.model[3]), Vec3(0, 1, 0));
        // Turned a quarter in the view: its x runs up the screen, its y to the left; it faces the camera.
        EXPECT_LT(glm::distance(Vec3(i.model[0]), Vec3(0, 0.5f, 0)), 1e-5f);
        EXPECT_LT(glm::distance(Vec3(i.model[1]), Vec3(-0.5f, 0, 0)), 1e-5f);
        EXPECT_LT(glm::distance(Vec3(i.model[2]), Vec3(0, 0, 0.5f)), 1e-5f);
    }
    // Items made from particles carry no renderer, so code that walks the items has to expect null
    // here.
    EXPECT_EQ(pass.items[0].renderer, nullptr);
}

TEST(MaterialTexture, IsReadFromTheSpritesFolderAndAMissingFileNamesTheField) {
    ::Test::Harness h(::Test::FixtureDir("effects"));
    auto* swatch = Engine::AssetDatabase::Load<Engine::Material>("Materials/Swatch");
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->shader(), Engine::ShaderKind::Additive);
    ASSERT_NE(swatch->texture(), nullptr);
    EXPECT_GT(swatch->texture()->width(), 0);
    try {
        Engine::AssetDatabase::Load("Materials/Missing");
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "a missing texture file loaded";
    } catch (const Engine::ContentError& e) {
        // The message has to lead an author to the mistake: the asset file, the field in it and
        // the path that was not found.
        const std::string what = e.what();
        EXPECT_NE(what.find("assets/Materials/Missing.json"), std::string::npos) << what;
        EXPECT_NE(what.find("field texture"), std::string::npos) << what;
        EXPECT_NE(what.find("sprites/nowhere.png"), std::string::npos) << what;
    }
}

}  // namespace
