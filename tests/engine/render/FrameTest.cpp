/*
 * Steps a headless runtime and reads back the recorded frame: the constants of each camera's pass,
 * its draws, batches and world texts, and the overlay on top. Scenes come from the render fixtures
 * or are built in code after the Harness or Runtime exists. A change to a scene, material or label
 * shows in the record only after another step. The last test turns recording off and checks that
 * camera hooks run all the same.
 */
#include "RenderScene.h"
#include "engine/core/ContentError.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextLabel.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::Camera;
using Engine::Color;
using Engine::Material;
using Engine::PrimitiveType;
using Engine::RenderSettings;
using Engine::ShaderKind;
using Engine::Vec3;
using Engine::Render::RecordedPass;

namespace {

// Looks in the latest frame only, so call it again after a Step. A missing pass throws, which
// fails the test with the camera's name instead of reading through null.
const RecordedPass& Pass(const std::string& camera) {
    const RecordedPass* p = ::Test::LastFrame().Find(camera);
    if (!p) throw std::runtime_error("no pass for " + camera);
    return *p;
}

// Compares by distance because directions and positions that went through rotations and matrices
// rarely match bit for bit.
void ExpectNear(Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-5f) << a.x << " " << a.y << " " << a.z; }

TEST(FrameConstants, CarryTheSceneFilesLightFogAndSky) {
    ::Test::Harness h(::Test::FixtureDir("render"));
    Engine::SceneManager::LoadScene("Lit");
    h.Step();
    const auto& k = Pass("Camera").constants;
    EXPECT_EQ(k.ambient, (Color{0.1f, 0.2f, 0.3f, 1}));
    ExpectNear(k.lightDirection, {0, -1, 0});
    EXPECT_EQ(k.lightColor, (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_FLOAT_EQ(k.lightIntensity, 2);
    EXPECT_TRUE(k.fog.enabled);
    EXPECT_EQ(k.fog.mode, Engine::FogMode::Exponential);
    EXPECT_EQ(k.fog.color, (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(k.fog.density, 0.05f);
    EXPECT_FLOAT_EQ(k.fog.start, 5);
    EXPECT_FLOAT_EQ(k.fog.end, 50);
    EXPECT_EQ(k.sky.mode, Engine::SkyMode::SolidColor);
    EXPECT_EQ(k.sky.color, (Color{0.9f, 0.1f, 0.2f, 1}));
    EXPECT_EQ(k.rim.color, (Color{0.2f, 0.9f, 1, 1}));
    EXPECT_FLOAT_EQ(k.rim.strength, 0.5f);
    EXPECT_FLOAT_EQ(k.rim.power, 4);
    ExpectNear(k.cameraPosition, {0, 1, -10});
    EXPECT_EQ(k.targetSize, Engine::Vec2(1080, 1920));
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // The aspect is width over height, 0.5625 for this portrait target, and the projection stands
    // on the left because glm multiplies column vectors.
    EXPECT_EQ(k.viewProjection, camera->projectionMatrix(1080.0f / 1920.0f) * camera->worldToCameraMatrix());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50);
}

TEST(FrameConstants, FollowTheActiveScene) {
    ::Test::Harness h(::Test::FixtureDir("render"));
    Engine::SceneManager::LoadScene("Lit");
    // Loading additively leaves Lit the active scene, so the first step still shows its fog.
    Engine::Scene* clear = Engine::SceneManager::LoadScene("Clear", Engine::LoadSceneMode::Additive);
    h.Step();
    EXPECT_TRUE(Pass("Camera").constants.fog.enabled);
    Engine::SceneManager::SetActiveScene(clear);
    h.Step();
    const auto& k = Pass("Camera").constants;
    EXPECT_FALSE(k.fog.enabled);
    EXPECT_EQ(k.sky.mode, Engine::SkyMode::Gradient);
    EXPECT_EQ(k.sky.topColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(k.sky.bottomColor, Color::White());
    EXPECT_FLOAT_EQ(k.rim.strength, 0) << "a scene that names no rim light has none";
}

TEST(FrameRecord, FramesRunUndrawnWhileDrawingIsOff) {
    ::Test::Harness h(::Test::FixtureDir("render"));
    Engine::SceneManager::LoadScene("Lit");
    h.Step();
    // The number of the last drawn frame, against which the undrawn ones are counted.
    const uint64_t drawn = ::Test::LastFrame().frame;
    Engine::Runtime::Get().SetDrawing(false);
    h.Step();
    h.Step();
    // The two undrawn steps leave the old record in place.
    EXPECT_EQ(::Test::LastFrame().frame, drawn);
    Engine::Runtime::Get().SetDrawing(true);
    h.Step();
    // Two undrawn frames and the drawn one make three.
    EXPECT_EQ(::Test::LastFrame().frame, drawn + 3) << "the frame count went on while nothing was drawn";
    EXPECT_NE(Pass("Camera").Find("Box"), nullptr);
}

TEST(FrameConstants, AMalformedSectionIsAContentErrorNamingTheField) {
    ::Test::Harness h(::Test::FixtureDir("render"));
    // Caught by hand because the message itself is checked; FAIL covers a load that does not
    // throw.
    try {
        Engine::SceneManager::LoadScene("BadFog");
        FAIL() << "loaded";
    } catch (const Engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("renderSettings.fog.mode"), std::string::npos) << e.what();
    }
}

// Switches fog off for its own camera while that camera renders.
class NoFog : public Engine::Component, public Engine::CameraHooks {
    VR_COMPONENT(NoFog)
public:
    // Keeps the previous value so that OnPostRender can put it back. Without that pairing, fog
    // would stay off in the shared settings for later cameras and frames.
    void OnPreRender(Camera&) override {
        m_Was = RenderSettings::Active().fog.enabled;
        RenderSettings::Active().fog.enabled = false;
    }
    void OnPostRender(Camera&) override { RenderSettings::Active().fog.enabled = m_Was; }

private:
    bool m_Was = false;
};

TEST(CameraHooks, RunAroundTheirOwnCameraOnly) {
    ::Test::Harness h;
    Camera* first = ::Test::MakeCamera("First", {0, 0, -10}, {0, 0, 0});
    RenderSettings::Active().fog.enabled = true;
    Camera* second = ::Test::MakeCamera("Second", {0, 5, -10}, {0, 0, 0}, false);
    // The lower depth renders first, so First is drawn before the hooks touch the fog. That the
    // setting is put back shows in the value read after the step.
    first->SetDepth(-1);
    second->SetDepth(1);
    second->gameObject()->AddComponent<NoFog>();
    std::vector<std::string> calls;
    second->onPreRender.Add([&calls](Camera& c) { calls.push_back("pre " + c.name()); });
    const int post = second->onPostRender.Add([&calls](Camera& c) { calls.push_back("post " + c.name()); });
    h.Step();
    ASSERT_EQ(::Test::LastFrame().passes.size(), 2u);
    EXPECT_EQ(::Test::LastFrame().passes[0].camera, "First");
    EXPECT_TRUE(Pass("First").constants.fog.enabled);
    EXPECT_FALSE(Pass("Second").constants.fog.enabled);
    EXPECT_TRUE(RenderSettings::Active().fog.enabled);
    // The hooks were added to Second alone, so rendering First must add nothing here.
    EXPECT_EQ(calls, (std::vector<std::string>{"pre Second", "post Second"}));
    second->onPostRender.Remove(post);
    h.Step();
    // With the post hook removed, the second step adds only a pre call, which is then the last
    // entry.
    EXPECT_EQ(calls.back(), "pre Second");
}

TEST(Culling, SkipsWhatTheCameraCannotSeeOrIsMaskedOut) {
    ::Test::Harness h;
    Camera* camera = ::Test::MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    ::Test::MakeShape("Ahead", PrimitiveType::Cube, {0, 0, 0});
    ::Test::MakeShape("Behind", PrimitiveType::Cube, {0, 0, -20});
    ::Test::MakeShape("FarSide", PrimitiveType::Cube, {200, 0, 0});
    ::Test::MakeShape("BeyondFar", PrimitiveType::Cube, {0, 0, 2000});
    // Its centre is off screen but its size reaches in.
    ::Test::MakeShape("Edge", PrimitiveType::Plane, {8, 0, 0});
    auto* masked = ::Test::MakeShape("Masked", PrimitiveType::Cube, {0, 1, 0});
    masked->gameObject()->SetLayer(3);
    // Clears bit 3 and leaves the others set, so the camera draws every layer but the masked
    // cube's.
    camera->SetCullingMask({~(1u << 3)});
    h.Step();
    const RecordedPass& p = Pass("Camera");
    std::vector<std::string> drawn;
    for (const auto& d : p.draws) drawn.push_back(d.object);
    // Draw order follows batching, not creation, so the names are sorted before comparing.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Ahead", "Edge"}));
    // Behind, FarSide and BeyondFar. The masked cube is left out of this count.
    EXPECT_EQ(p.culled, 3);
}

TEST(Batching, OpaqueByShaderAndMeshThenTransparentFarToNear) {
    ::Test::Harness h;
    ::Test::MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    // Red and green share a shader, so cubes that alternate between them can still go into one
    // batch.
    Material red(ShaderKind::Lit, {1, 0, 0, 1}), green(ShaderKind::Lit, {0, 1, 0, 1});
    Material flat(ShaderKind::Unlit), glass(ShaderKind::Transparent, {1, 1, 1, 0.5f});
    for (int i = 0; i < 6; ++i) ::Test::MakeShape("Cube" + std::to_string(i), PrimitiveType::Cube, {i * 0.5f - 1, 1, 0}, i % 2 ? &red : &green);
    for (int i = 0; i < 3; ++i) ::Test::MakeShape("Ball" + std::to_string(i), PrimitiveType::Sphere, {i * 0.5f - 1, -1, 0}, &red);
    ::Test::MakeShape("Flat", PrimitiveType::Cube, {1, 0, 0}, &flat);
    ::Test::MakeShape("Glass2", PrimitiveType::Sphere, {0, 0, 2}, &glass);
    ::Test::MakeShape("Glass6", PrimitiveType::Sphere, {0, 0, 6}, &glass);
    ::Test::MakeShape("Glass4", PrimitiveType::Cube, {0, 0, 4}, &glass);
    h.Step();
    const RecordedPass& p = Pass("Camera");
    // Six cubes, three balls, the flat cube and three glass shapes.
    ASSERT_EQ(p.draws.size(), 13u);
    // Lit cubes, lit spheres, the unlit cube, then one batch per transparent (their meshes alternate).
    EXPECT_EQ(p.batches, 6u);
    std::vector<std::string> tail;
    // The first ten draws are opaque, so the transparent ones are at 10 to 12. Seen from z -10
    // they are 16, 14 and 12 away, and the farthest goes first so that nearer glass blends over
    // it.
    for (size_t i = 10; i < p.draws.size(); ++i) tail.push_back(p.draws[i].object);
    EXPECT_EQ(tail, (std::vector<std::string>{"Glass6", "Glass4", "Glass2"}));
    EXPECT_EQ(h.runtime().GetModule<Engine::Render::RenderModule>()->stats().batches, 6u);
}

TEST(LevelOfDetail, FarShapesDrawFewerTriangles) {
    ::Test::Harness h;
    ::Test::MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    ::Test::MakeShape("Near", PrimitiveType::Sphere, {0, 0, -5});
    ::Test::MakeShape("Far", PrimitiveType::Sphere, {0, 0, 200});
    ::Test::MakeShape("Box", PrimitiveType::Cube, {0, 0, 200});
    h.Step();
    // The triangle list holds three indices for each triangle, hence the division by 3 below.
    const auto& full = *Engine::GetPrimitiveMesh(PrimitiveType::Sphere);
    EXPECT_EQ(Pass("Camera").Find("Near")->triangles, full.triangles().size() / 3);
    // At 210 from the camera the sphere uses its last, coarsest level; the near one, 5 away, keeps
    // the full mesh.
    EXPECT_EQ(Pass("Camera").Find("Far")->triangles, full.lods().back().mesh->triangles().size() / 3);
    // A cube is six faces of two triangles, and distance does not change that.
    EXPECT_EQ(Pass("Camera").Find("Box")->triangles, 12u);
}

TEST(Batching, ModelMatricesAreTheWorldTransforms) {
    ::Test::Harness h;
    ::Test::MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    auto* parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = ::Test::MakeShape("Child", PrimitiveType::Cube, {0, 0, 0});
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0.5f, 0, 0});
    h.Step();
    EXPECT_EQ(Pass("Camera").Find("Child")->model, child->transform()->localToWorldMatrix());
    // Column 3 of a glm matrix is the translation. The parent's scale applies to the child's
    // offset: 1 + 2 * 0.5 = 2 in x, while y and z are the parent's own.
    ExpectNear(Vec3(Pass("Camera").Find("Child")->model[3]), {2, 2, 3});
}

TEST(WorldText, IsRecordedWithItsColourAndFacesTheCameraWhenAsked) {
    ::Test::Harness h;
    // Off to one side, so the camera is rotated and a label that ignored it would fail below.
    Camera* camera = ::Test::MakeCamera("Camera", {3, 4, -10}, {0, 0, 0});
    auto* go = Engine::GameObject::Create("Title");
    go->transform()->SetPosition({0, 1, 0});
    auto* label = go->AddComponent<Engine::TextLabel>();
    label->SetText("HELLO");
    label->SetColor({1, 1, 0, 1});
    label->SetFaceCamera(true);
    h.Step();
    const auto& texts = Pass("Camera").texts;
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "HELLO");
    EXPECT_EQ(texts[0].color, (Color{1, 1, 0, 1}));
    // The label takes over the camera's rotation as it is and keeps its own position; it is not
    // turned towards the camera's position.
    const Engine::Mat4 expected = glm::translate(Engine::Mat4(1), Vec3(0, 1, 0)) * glm::mat4_cast(camera->transform()->rotation());
    for (int c = 0; c < 4; ++c) ExpectNear(Vec3(texts[0].model[c]), Vec3(expected[c]));
    // An empty text leaves no record at all, rather than one with nothing in it.
    label->SetText("");
    h.Step();
    EXPECT_TRUE(Pass("Camera").texts.empty());
}

TEST(Overlay, DrawsAfterTheCamerasInOrderAndStartsEachFrameEmpty) {
    ::Test::Harness h;
    // The overlay is filled before the step, and that step's frame carries it.
    Engine::Overlay::DrawRect({10, 10}, {110, 60}, {1, 0, 0, 1});
    Engine::Overlay::DrawRect({20, 20}, {30, 30}, {0, 1, 0, 1});
    Engine::Overlay::DrawText(Engine::FontFace::Default(), "Hi", {50, 100}, 40, Color::White());
    h.Step();
    const auto& overlay = ::Test::LastFrame().overlay;
    // Two rectangles and one quad for each of the two letters. Runs split where the texture
    // changes: both rectangles have none, and the letters use the font's atlas.
    ASSERT_EQ(overlay.quadCount(), 4u);
    ASSERT_EQ(overlay.runs.size(), 2u);
    EXPECT_EQ(overlay.runs[0].texture, nullptr);
    EXPECT_EQ(overlay.runs[0].quadCount, 2u);
    EXPECT_EQ(overlay.runs[1].texture, Engine::FontFace::Default().atlas());
    EXPECT_EQ(overlay.vertices[0].position, Engine::Vec2(10, 10));
    // Vertex 2 is the corner opposite vertex 0. A quad has four vertices, so the text starts at
    // vertex 8.
    EXPECT_EQ(overlay.vertices[2].position, Engine::Vec2(110, 60));
    // The text hangs below its position: y runs down on the screen.
    for (size_t v = 8; v < overlay.vertices.size(); ++v) EXPECT_GE(overlay.vertices[v].position.y, 100.0f);
    // Nothing is drawn before this step, so quads left over from the first frame would show up.
    h.Step();
    EXPECT_EQ(::Test::LastFrame().overlay.quadCount(), 0u);
}

TEST(Headless, DrawsThroughTheNullBackend) {
    ::Test::Harness h;
    EXPECT_FALSE(h.runtime().GetModule<Engine::Render::RenderModule>()->drawsToWindow());
    EXPECT_EQ(Engine::Render::WindowBackend(), nullptr);
}

}  // namespace

namespace {

// Counts the renders its camera goes through.
struct RenderCounter : Engine::Component, Engine::CameraHooks {
    VR_COMPONENT(RenderCounter)
public:
    int pre = 0, post = 0;
    void OnPreRender(Engine::Camera&) override { ++pre; }
    void OnPostRender(Engine::Camera&) override { ++post; }
};

TEST(Headless, AnUnrecordedRunBuildsNoFrameYetItsCamerasHooksRun) {
    // Sets up its own Runtime instead of a Harness in order to turn the recording off.
    Engine::RuntimeOptions options;
    options.contentDir = ::Test::FixtureDir("render");
    options.recordHeadlessFrames = false;
    Engine::Runtime runtime(options);
    Engine::Camera* camera = ::Test::MakeCamera("Main", {0, 0, -5}, {0, 0, 0});
    auto* counter = camera->gameObject()->AddComponent<RenderCounter>();
    ::Test::MakeShape("Cube", Engine::PrimitiveType::Cube, {0, 0, 0});
    for (int i = 0; i < 3; ++i) {
        // One rectangle each frame, so an overlay that was not emptied would hold three quads at
        // the end.
        Engine::Overlay::DrawRect({0, 0}, {10, 10}, Engine::Color::White());
        runtime.Frame(1.0f / 60);
    }
    // There is a camera with a cube in view, so a recorded run would have a pass here.
    EXPECT_TRUE(::Test::LastFrame().passes.empty());
    EXPECT_EQ(::Test::LastFrame().overlay.quadCount(), 0u);
    EXPECT_EQ(Engine::Overlay::Current().quadCount(), 0u) << "each frame still starts with an empty overlay";
    EXPECT_EQ(counter->pre, 3);
    EXPECT_EQ(counter->post, 3);
}

}  // namespace
