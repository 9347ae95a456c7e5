/*
 * Checks small visual components by stepping frames and reading what they leave behind: fog
 * switches, rotations and text. The fog tests hang a FogProbe on a camera to sample the setting
 * while that camera draws, then read the scene's own setting once the frame is over. The other
 * tests compare a transform or a label with a value worked out by hand from the frame time, which
 * is 1/60 second unless Step is given another.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/game_flow/FPSCounter.h"
#include "game/game_flow/LookCamera.h"
#include "game/game_flow/NoFogForCamera.h"
#include "game/game_flow/Rotate.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace VisualsTest {

// Notes the fog's switch each time its camera starts drawing; placed after NoFogForCamera.
class FogProbe : public Engine::Component, public Engine::CameraHooks {
    VR_COMPONENT(FogProbe)
public:
    // Samples at the moment of the hook. On a camera that also has NoFogForCamera, the probe must
    // be added second, or it would read the fog before the change.
    void OnPreRender(Engine::Camera&) override { seen.push_back(Engine::RenderSettings::Active().fog.enabled); }
    std::vector<bool> seen;
};

Engine::Camera* MakeCamera(const char* name, float depth) {
    auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
    // Lower depths draw first, so a test can place one camera before and another after the one it
    // studies.
    camera->SetDepth(depth);
    return camera;
}

TEST(NoFogForCamera, ItsCameraDrawsWithoutFogAndTheFogIsBackAfterwards) {
    ::Test::Harness h;
    Engine::Scene* scene = Engine::SceneManager::CreateScene("Foggy");
    Engine::RenderSettings::Of(*scene).fog.enabled = true;
    Engine::Camera* world = MakeCamera("World", 0);
    Engine::Camera* interface = MakeCamera("Interface", 1);
    Engine::Camera* later = MakeCamera("Later", 2);
    interface->gameObject()->AddComponent<NoFogForCamera>();
    FogProbe* probes[] = {world->gameObject()->AddComponent<FogProbe>(),
                          interface->gameObject()->AddComponent<FogProbe>(),
                          later->gameObject()->AddComponent<FogProbe>()};
    // Two frames, so that a switch left off by the first would show up in the second entry of the
    // world camera. The later camera catches a missing restore within the same frame.
    h.Step(2);
    EXPECT_EQ(probes[0]->seen, (std::vector<bool>{true, true}));
    EXPECT_EQ(probes[1]->seen, (std::vector<bool>{false, false}));
    EXPECT_EQ(probes[2]->seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Engine::RenderSettings::Of(*scene).fog.enabled);
}

TEST(NoFogForCamera, AllowFogLetsAFoglessSceneStayFoglessAndAFoggyOneFoggy) {
    ::Test::Harness h;
    Engine::Scene* scene = Engine::SceneManager::CreateScene("Plain");
    for (bool sceneFog : {false, true}) {
        Engine::RenderSettings::Of(*scene).fog.enabled = sceneFog;
        Engine::Camera* camera = MakeCamera(sceneFog ? "B" : "A", 0);
        camera->gameObject()->AddComponent<NoFogForCamera>()->AllowFog = true;
        auto* probe = camera->gameObject()->AddComponent<FogProbe>();
        h.Step();
        // With AllowFog the probe sees fog in both rounds, even where the scene has none, while
        // the scene's own switch reads as before once the frame is done.
        EXPECT_EQ(probe->seen.back(), true);
        EXPECT_EQ(Engine::RenderSettings::Of(*scene).fog.enabled, sceneFog);
        // Takes this round's camera away and lets a frame pass, so the next round works with its
        // own camera.
        Engine::Destroy(camera->gameObject());
        h.Step();
    }
}

TEST(Rotate, TurnsAboutItsOwnAxesBySpeedTimesTheFrameTime) {
    ::Test::Harness h;
    Engine::GameObject* go = Engine::GameObject::Create("Coin");
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* rotate = go->AddComponent<Rotate>();
    // Speed scales the Euler rates: 2 times 45 gives 90 degrees a second, hence 45 degrees over
    // the 30 frames.
    rotate->speed = 2;
    rotate->eulerAngles = {45, 0, 0};
    h.Step(30);
    // Half a second at 90 degrees a second about the coin's own x axis, which the roll turned to world y.
    const Engine::Quat expected = Engine::QuatFromEuler({0, 0, 90}) * Engine::QuatFromEuler({45, 0, 0});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. The turn is the right-hand factor in the expected value, which applies it in the
    // coin's own frame.
    EXPECT_NEAR(std::abs(glm::dot(go->transform()->rotation(), expected)), 1.0f, 1e-4f);
}

TEST(LookCamera, PointsItsForwardAxisAwayFromTheMainCamera) {
    ::Test::Harness h;
    Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Engine::Camera>();
    cam->transform()->SetPosition({0, 10, -10});
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    label->transform()->SetPosition({3, 0, 4});
    label->AddComponent<LookCamera>();
    h.Step();
    // The direction from camera to label, (3, -10, 14) before normalising. A label facing the
    // camera would give a dot product of -1.
    const Engine::Vec3 away = glm::normalize(Engine::Vec3(3, 0, 4) - Engine::Vec3(0, 10, -10));
    const Engine::Vec3 forward = label->transform()->forward();
    EXPECT_NEAR(glm::dot(forward, away), 1.0f, 1e-4f);
}

TEST(FPSCounter, ShowsTheFramesOfEachRefreshInterval) {
    ::Test::Harness h;
    Engine::GameObject* go = Engine::GameObject::Create("FPS Counter");
    auto* text = go->AddComponent<Engine::Text>();
    auto* counter = go->AddComponent<Corvane::Managers::FPSCounter>();
    counter->m_Text = text;
    // 29 frames last 0.483 seconds and leave the text empty; the 30th completes half a second, and
    // 30 / 0.5 gives 60. The 15 longer frames below also fill half a second, and 15 / 0.5 gives
    // 30.
    h.Step(29);
    EXPECT_EQ(text->text(), "");
    h.Step(1);
    EXPECT_EQ(text->text(), "60 FPS");
    h.Step(15, 1.0f / 30.0f);
    EXPECT_EQ(text->text(), "30 FPS");
}

}  // namespace VisualsTest
