/*
 * Checks that a Light component replaces the light of the scene file in the frame constants, and
 * that later changes to its rotation, colour and intensity arrive with the next step. The light's
 * direction comes from its object's transform.
 */
#include "RenderScene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace {

// Reads the latest frame, so it gives new values after each Step; a missing pass throws.
const Engine::Render::FrameConstants& Constants() {
    const auto* pass = ::Test::LastFrame().Find("Camera");
    if (!pass) throw std::runtime_error("no pass for Camera");
    return pass->constants;
}

TEST(Light, ALightObjectTurnsTintsAndDimsItsScenesLightFromFrameToFrame) {
    ::Test::Harness h(::Test::FixtureDir("render"));
    Engine::SceneManager::LoadScene("Lit");
    Engine::GameObject* go = Engine::GameObject::Create("Sun");
    // A pitch of 90 degrees turns forward, +z, straight down.
    go->transform()->SetEulerAngles({90, 0, 0});
    auto* light = go->AddComponent<Engine::Light>();
    light->color = {1, 0.9f, 0.8f, 1};
    light->intensity = 0.5f;
    h.Step();
    EXPECT_LT(glm::distance(Constants().lightDirection, Engine::Vec3{0, -1, 0}), 1e-5f);
    EXPECT_EQ(Constants().lightColor, (Engine::Color{1, 0.9f, 0.8f, 1}));
    EXPECT_FLOAT_EQ(Constants().lightIntensity, 0.5f);

    // A yaw of 90 degrees turns forward to +x. The Lit scene's own light already points down, so
    // this is the direction that only the component can give.
    go->transform()->SetEulerAngles({0, 90, 0});
    light->color = {0.2f, 0.3f, 0.4f, 1};
    light->intensity = 1.5f;
    h.Step();
    EXPECT_LT(glm::distance(Constants().lightDirection, Engine::Vec3{1, 0, 0}), 1e-5f);
    EXPECT_EQ(Constants().lightColor, (Engine::Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_FLOAT_EQ(Constants().lightIntensity, 1.5f);
}

}  // namespace
