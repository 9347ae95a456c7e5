/*
 * Checks how a camera maps world points to screen pixels and back, in perspective and orthographic
 * projection, and which camera counts as the main one. Each test builds its Harness first; where
 * pixels matter it then sets a 1080 by 1920 screen, whose centre is (540, 960).
 */
#include "RenderScene.h"
#include "engine/core/Screen.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::Camera;
using Engine::CameraProjection;
using Engine::Vec3;

namespace {

class ScreenPoints : public testing::TestWithParam<CameraProjection> {};

TEST_P(ScreenPoints, CentreAheadAndRoundTrip) {
    ::Test::Harness h;
    Engine::Screen::Set({1080, 1920}, 440);
    Camera* camera = ::Test::MakeCamera("Camera", {2, 3, -10}, {2, 3, 0});
    camera->SetProjection(GetParam());
    // The camera stands at z -10 and looks along +z, so this point is 10 ahead, and z carries that
    // distance in world units.
    const Vec3 ahead = camera->WorldToScreenPoint({2, 3, 0});
    EXPECT_NEAR(ahead.x, 540, 1e-2f);
    EXPECT_NEAR(ahead.y, 960, 1e-2f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    // Up in the world is up on the screen, where y runs down; right is right.
    EXPECT_LT(camera->WorldToScreenPoint({2, 4, 0}).y, 960);
    EXPECT_GT(camera->WorldToScreenPoint({3, 3, 0}).x, 540);
    // These lie 10, 30 and 5 ahead of the camera. The z from the first call tells the second how
    // deep to go, without which a pixel would only name a line.
    for (const Vec3 p : {Vec3(0, 0, 0), Vec3(4, 5, 20), Vec3(1.5f, 2, -5)}) {
        const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
        EXPECT_LT(glm::distance(back, p), 1e-3f) << p.x << " " << p.y << " " << p.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Render, ScreenPoints,
                         testing::Values(CameraProjection::Perspective, CameraProjection::Orthographic));

TEST(Camera, PerspectiveShowsTheFieldOfViewTopToBottom) {
    ::Test::Harness h;
    Engine::Screen::Set({1080, 1920}, 440);
    Camera* camera = ::Test::MakeCamera("Camera", {0, 0, 0}, {0, 0, 1});
    camera->SetFieldOfView(90);
    // At 45 degrees up, a point sits on the top edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 5, 5}).y, 0, 1e-2f);
    camera->SetProjection(CameraProjection::Orthographic);
    // The size is half the visible height, so 4 below the centre is the bottom edge at any depth.
    camera->SetOrthographicSize(4);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, -4, 7}).y, 1920, 1e-2f);
}

TEST(Camera, MainIsTheLiveOneTaggedMainCamera) {
    ::Test::Harness h;
    Camera* other = ::Test::MakeCamera("Other", {0, 0, 0}, {0, 0, 1}, false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = ::Test::MakeCamera("Main", {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // A disabled camera also drops out of the list of all cameras.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

}  // namespace
