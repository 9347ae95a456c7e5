/*
 * Checks how the particle emitter emits, moves, follows a constraint and draws, by stepping whole
 * frames at 60 a second and reading the particles back. Tests set the emitter's public fields,
 * call Play and step, in that order for whatever shapes the particles at birth, because a burst is
 * emitted inside Play itself. The first tests use an emitter on a bare object and look at the
 * simulation alone. The last two put it under a canvas, where the camera and the recorded overlay
 * come in.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiParticleEmitter.h"
#include "tests/engine/ui/UiBuilder.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::UiParticleEmitter;
using Engine::Vec2;

namespace {

// Twenty particles that live one second, or 60 frames. Other fields keep their defaults, so a test
// that depends on speed, gravity or direction has to set them.
UiParticleEmitter* MakeEmitter() {
    auto* emitter = GameObject::Create("Coins")->AddComponent<UiParticleEmitter>();
    emitter->count = 20;
    emitter->lifetime = 1;
    return emitter;
}

TEST(UiParticleEmitter, BurstIsEmptyAfterItsLifetime) {
    ::Test::Harness h;
    UiParticleEmitter* emitter = MakeEmitter();
    h.Step();
    emitter->Play();
    // Without an emitDuration the whole burst is there as soon as Play returns, before another
    // step.
    EXPECT_EQ(emitter->particles().size(), 20u);
    EXPECT_TRUE(emitter->isPlaying());
    // After 59 frames the particles are 59/60 s old, just short of their lifetime; the next step
    // completes the second and removes them.
    h.Step(59);
    EXPECT_EQ(emitter->particles().size(), 20u);
    h.Step();
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_FALSE(emitter->isPlaying());
}

TEST(UiParticleEmitter, EmissionSpreadOverItsDurationAndStop) {
    ::Test::Harness h;
    UiParticleEmitter* emitter = MakeEmitter();
    emitter->emitDuration = 0.5f;
    h.Step();
    emitter->Play();
    EXPECT_TRUE(emitter->particles().empty());
    h.Step(15);  // 0.25 s
    // Half of the 0.5 s has passed, so half of the count is out: 20 * 0.25 / 0.5 = 10.
    EXPECT_EQ(emitter->particles().size(), 10u);
    emitter->Stop();
    EXPECT_FALSE(emitter->isPlaying());
    // The oldest particle is now at most 0.5 s old, so none can have died of age and the number
    // must stay the same.
    h.Step(15);
    EXPECT_EQ(emitter->particles().size(), 10u);  // no more emitted; the living ones fly on
    emitter->Clear();
    EXPECT_TRUE(emitter->particles().empty());
}

TEST(UiParticleEmitter, SpeedDirectionAndGravity) {
    ::Test::Harness h;
    UiParticleEmitter* emitter = MakeEmitter();
    // Equal limits take the chance out of the speed, and a spread of 0 takes it out of the
    // direction, so all particles fly alike.
    emitter->startSpeedMin = emitter->startSpeedMax = 100;
    emitter->direction = 0;
    emitter->spread = 0;
    emitter->gravity = {0, -60};
    emitter->Play();
    h.Step(30);
    for (const auto& p : emitter->particles()) {
        // Thirty frames are 0.5 s: 100 * 0.5 = 50 to the right, and gravity brings the vertical
        // speed to -60 * 0.5 = -30. The height is checked for its sign only, as the exact drop
        // depends on how a step integrates.
        EXPECT_NEAR(p.position.x, 50.0f, 0.01f);
        EXPECT_NEAR(p.velocity.y, -30.0f, 0.01f);
        EXPECT_LT(p.position.y, 0.0f);
    }
}

TEST(UiParticleEmitter, SpreadKeepsDirectionsInsideTheCone) {
    ::Test::Harness h;
    UiParticleEmitter* emitter = MakeEmitter();
    // Enough samples to come close to both edges. The cone is 60 degrees wide in total, so around
    // 90 it runs from 60 to 120. If directions are spread evenly, 200 of them miss the outer 5
    // degrees on one side about 3 times in 100 million.
    emitter->count = 200;
    emitter->direction = 90;
    emitter->spread = 60;
    emitter->gravity = {0, 0};
    emitter->Play();
    float minAngle = 180, maxAngle = 0;
    for (const auto& p : emitter->particles()) {
        // No step has run since Play, so this is still the direction of the start velocity.
        const float angle = glm::degrees(std::atan2(p.velocity.y, p.velocity.x));
        minAngle = std::min(minAngle, angle);
        maxAngle = std::max(maxAngle, angle);
    }
    EXPECT_GE(minAngle, 60.0f - 1e-3f);
    EXPECT_LE(maxAngle, 120.0f + 1e-3f);
    EXPECT_LT(minAngle, 65.0f);
    EXPECT_GT(maxAngle, 115.0f);
}

TEST(UiParticleEmitter, EmitsFromTheConstraintAndFollowsIt) {
    ::Test::Harness h;
    UiParticleEmitter* emitter = MakeEmitter();
    emitter->transform()->SetPosition({100, 0, 0});
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({400, 300, 0});
    emitter->constraint = target->transform();
    emitter->startSpeedMin = emitter->startSpeedMax = 0;
    emitter->gravity = {0, 0};
    emitter->Play();
    const Vec2 at = emitter->PositionOf(emitter->particles()[0]);
    // Positions are relative to the emitter: the target at (400, 300) seen from (100, 0) is (300,
    // 300).
    EXPECT_FLOAT_EQ(at.x, 300.0f);
    EXPECT_FLOAT_EQ(at.y, 300.0f);

    target->transform()->SetPosition({500, 300, 0});
    h.Step();
    EXPECT_FLOAT_EQ(emitter->PositionOf(emitter->particles()[0]).x, 300.0f);  // left behind

    emitter->followConstraint = true;
    // Drops the old particles, so that index 0 below is one emitted with following switched on.
    emitter->Clear();
    emitter->Play();
    target->transform()->SetPosition({600, 100, 0});
    h.Step();
    const Vec2 followed = emitter->PositionOf(emitter->particles()[0]);
    // The target moved after Play and the particle went along: (600, 100) less the emitter's (100,
    // 0) is (500, 100).
    EXPECT_FLOAT_EQ(followed.x, 500.0f);
    EXPECT_FLOAT_EQ(followed.y, 100.0f);
}

TEST(UiParticleEmitter, FromACanvasASceneObjectIsFollowedWhereTheCameraShowsIt) {
    ::Test::Harness h;
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Engine::Camera>();
    GameObject* canvas = ::Test::MakeCanvas();
    UiParticleEmitter* emitter = ::Test::MakeRect(canvas, "Burst")->AddComponent<UiParticleEmitter>();
    emitter->count = 1;
    emitter->startSpeedMin = emitter->startSpeedMax = 0;
    emitter->gravity = {0, 0};
    emitter->followConstraint = true;
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetPosition({2, 1, 5});
    emitter->constraint = coin->transform();
    h.Step();
    emitter->Play();
    h.Step();

    // The expected place is worked out step by step: from the scene through the camera to the
    // screen, from there to the canvas plane at z 0, and last into the emitter's own space.
    const Engine::Vec3 screen = camera->WorldToScreenPoint(coin->transform()->position());
    const Engine::Vec3 expected = emitter->transform()->InverseTransformPoint(
        Engine::Vec3(Engine::ScreenToWorld({screen.x, screen.y}), 0));
    const Vec2 at = emitter->PositionOf(emitter->particles()[0]);
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    // The coin's own x is 2, so a limit of 10 tells a projected position from world units taken
    // over unchanged.
    EXPECT_GT(at.x, 10.0f) << "right of the screen's middle, not at the coin's x read as pixels";
    EXPECT_GT(at.y, 10.0f) << "above the middle";
}

TEST(UiParticleEmitter, DrawsOneQuadPerParticleInItsColourOverLife) {
    ::Test::Harness h;
    GameObject* canvas = ::Test::MakeCanvas();
    auto* emitter = ::Test::MakeRect(canvas, "Burst")->AddComponent<UiParticleEmitter>();
    emitter->count = 5;
    emitter->startSize = 10;
    emitter->startSpeedMin = emitter->startSpeedMax = 0;
    emitter->gravity = {0, 0};
    emitter->colorOverLifetime.colorKeys = {{Engine::Color(1, 0, 0, 1), 0}, {Engine::Color(0, 0, 1, 1), 1}};
    emitter->colorOverLifetime.alphaKeys = {{1, 0}, {1, 1}};
    emitter->Play();
    // Half the lifetime, so the colour is halfway from red to blue with 0.5 of each. The tolerance
    // of 0.02 leaves room for one frame, 1/60 of the way.
    h.Step(30);
    const Engine::OverlayList& drawn = ::Test::Overlay(h);
    ASSERT_EQ(drawn.quadCount(), 5u);
    EXPECT_NEAR(drawn.vertices[0].color.r, 0.5f, 0.02f);
    EXPECT_NEAR(drawn.vertices[0].color.b, 0.5f, 0.02f);
    // A 10-unit square at the emitter's centre, scaled from the reference canvas to the window.
    const float side = drawn.vertices[1].position.x - drawn.vertices[0].position.x;
    EXPECT_GT(side, 0.0f);
    // The step from vertex 0 to 1 runs across and from 1 to 2 runs down or up the quad; equal
    // lengths make it a square.
    EXPECT_NEAR(drawn.vertices[2].position.y - drawn.vertices[1].position.y, side, 1e-3f);
    // Makes 61 frames in all, one more than the lifetime, so the recorded frame has nothing left
    // to draw.
    h.Step(31);
    EXPECT_EQ(::Test::Overlay(h).quadCount(), 0u);
}

}  // namespace
