/*
 * Checks how a CameraBrain picks among virtual cameras and drives the real camera from them. Rig
 * holds a main camera with a brain and two virtual cameras; tests change priorities, blends,
 * targets or noise, step the harness, and read the main camera's transform and lens. Choices take
 * effect on a step, so a first step settles on camera A before a switch is tested. The frame that
 * makes a switch shows weight 0, and later frames advance the blend by their duration.
 */
#include "RenderScene.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraSwitcher.h"
#include "engine/render/VirtualCamera.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::BlendStyle;
using Engine::CameraBrain;
using Engine::Vec3;
using Engine::VirtualCamera;

namespace {

VirtualCamera* MakeVirtual(const std::string& name, int priority, Vec3 position) {
    auto* go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* v = go->AddComponent<VirtualCamera>();
    v->SetPriority(priority);
    return v;
}

// Members are built in this order, and brain needs camera. A starts live with priority 10 against
// 5. With A at x = 0 and B at x = 10, the main camera's x during a blend from A to B is ten times
// B's weight. Needs a Harness that already exists.
struct Rig {
    Engine::Camera* camera = ::Test::MakeCamera("Main", {0, 0, 0}, {0, 0, 1});
    CameraBrain* brain = camera->gameObject()->AddComponent<CameraBrain>();
    VirtualCamera* a = MakeVirtual("A", 10, {0, 0, 0});
    VirtualCamera* b = MakeVirtual("B", 5, {10, 0, 0});
};

Vec3 CameraPosition(const Rig& rig) { return rig.camera->transform()->position(); }

struct PriorityCase {
    const char* name;
    std::vector<int> priorities;
    // One entry for each priority; the test reads both lists by the same index.
    std::vector<bool> enabled;
    std::string expected;
};

class Priority : public testing::TestWithParam<PriorityCase> {};

TEST_P(Priority, TheBrainShowsTheLiveCameraOfHighestPriority) {
    ::Test::Harness h;
    auto* camera = ::Test::MakeCamera("Main", {0, 0, 0}, {0, 0, 1});
    auto* brain = camera->gameObject()->AddComponent<CameraBrain>();
    const auto& c = GetParam();
    for (size_t i = 0; i < c.priorities.size(); ++i) {
        // Cameras are named A, B, C in order of creation, which is how the expected winner is
        // written and which one counts as newer in a tie.
        auto* v = MakeVirtual(std::string(1, static_cast<char>('A' + i)), c.priorities[i], {static_cast<float>(i), 0, 0});
        v->SetEnabled(c.enabled[i]);
    }
    h.Step();
    ASSERT_NE(brain->liveCamera(), nullptr);
    EXPECT_EQ(brain->liveCamera()->name(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Render, Priority,
                         testing::Values(PriorityCase{"Highest", {10, 30, 20}, {true, true, true}, "B"},
                                         PriorityCase{"DisabledIgnored", {10, 30, 20}, {true, false, true}, "C"},
                                         PriorityCase{"TieGoesToTheLastEnabled", {20, 20, 5}, {true, true, true}, "B"},
                                         PriorityCase{"NegativeStillLive", {-5, -1}, {true, true}, "B"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraBrain, ReenablingMakesACameraTheNewestOfItsPriority) {
    ::Test::Harness h;
    Rig rig;
    // Now level with A, and B wins because it was enabled later.
    rig.b->SetPriority(10);
    h.Step();
    EXPECT_EQ(rig.brain->liveCamera(), rig.b);
    // Switching A off and on between two frames is enough to make it the newest, although no frame
    // ever saw it disabled.
    rig.a->SetEnabled(false);
    rig.a->SetEnabled(true);
    h.Step();
    EXPECT_EQ(rig.brain->liveCamera(), rig.a);
}

TEST(CameraBrain, FirstCameraIsACutAndMovesTheMainCamera) {
    ::Test::Harness h;
    Rig rig;
    rig.a->SetFieldOfView(40);
    h.Step();
    EXPECT_FALSE(rig.brain->isBlending());
    // There is no earlier picture to blend from, so the first camera has full weight at once.
    EXPECT_FLOAT_EQ(rig.brain->blendWeight(), 1);
    EXPECT_EQ(CameraPosition(rig), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView(), 40);
}

struct BlendCase {
    const char* name;
    BlendStyle style;
    float time;
    // The incoming camera's weight after each further frame of 0.1 s.
    std::vector<float> weights;
};

class Blend : public testing::TestWithParam<BlendCase> {};

TEST_P(Blend, WeightsFollowTheCurveOverTime) {
    ::Test::Harness h;
    Rig rig;
    // The step that follows makes A live first; without it B would be the first camera and cut in
    // without a blend.
    rig.brain->SetDefaultBlend({GetParam().style, GetParam().time});
    h.Step();
    rig.b->SetPriority(20);
    h.Step(1, 0.1f);
    EXPECT_EQ(rig.brain->liveCamera(), rig.b);
    for (size_t i = 0; i < GetParam().weights.size(); ++i) {
        const float w = GetParam().weights[i];
        // The first weight belongs to the frame that made the switch, already stepped above. For
        // EaseInOut over 0.5 s, the next frame has an elapsed share of 0.2 and a weight of 3 *
        // 0.04 - 2 * 0.008 = 0.104.
        if (i > 0) h.Step(1, 0.1f);
        EXPECT_NEAR(rig.brain->blendWeight(), w, 1e-4f) << "frame " << i;
        EXPECT_NEAR(CameraPosition(rig).x, 10 * w, 1e-3f) << "frame " << i;
        // Blending ends on the frame where the weight reaches 1, not one frame later.
        EXPECT_EQ(rig.brain->isBlending(), w < 1) << "frame " << i;
    }
}

// Ease in-out is 3t² - 2t³ of the elapsed share.
INSTANTIATE_TEST_SUITE_P(Render, Blend,
                         testing::Values(BlendCase{"EaseInOut", BlendStyle::EaseInOut, 0.5f, {0, 0.104f, 0.352f, 0.648f, 0.896f, 1, 1}},
                                         BlendCase{"Linear", BlendStyle::Linear, 0.4f, {0, 0.25f, 0.5f, 0.75f, 1, 1}},
                                         BlendCase{"Cut", BlendStyle::Cut, 0.5f, {1, 1}},
                                         BlendCase{"ZeroTimeIsACut", BlendStyle::EaseInOut, 0, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraBrain, BlendTracksAMovingOutgoingCamera) {
    ::Test::Harness h;
    Rig rig;
    rig.brain->SetDefaultBlend({BlendStyle::Linear, 1.0f});
    h.Step();
    rig.b->SetPriority(20);
    h.Step(1, 0.1f);
    h.Step(5, 0.1f);
    // A is no longer live, yet the blend must keep reading its current position and not the one it
    // had at the switch.
    rig.a->transform()->SetPosition({0, 4, 0});
    h.Step(1, 0.1f);
    // Weight 0.6: 40 % of A, which now stands at y = 4.
    EXPECT_NEAR(CameraPosition(rig).y, 0.4f * 4, 1e-3f);
}

TEST(CameraBrain, ASwitchMidBlendStartsFromThePictureOfThatMoment) {
    ::Test::Harness h;
    Rig rig;
    // The lowest priority keeps C out of the way until it is raised below.
    VirtualCamera* c = MakeVirtual("C", 1, {0, 10, 0});
    rig.brain->SetDefaultBlend({BlendStyle::Linear, 1.0f});
    h.Step();
    rig.b->SetPriority(20);
    h.Step(1, 0.1f);
    h.Step(5, 0.1f);
    // A copy of the position, here (5, 0, 0), halfway from A to B.
    const Vec3 atSwitch = CameraPosition(rig);
    EXPECT_NEAR(atSwitch.x, 5, 1e-3f);
    c->SetPriority(30);
    h.Step(1, 0.1f);
    EXPECT_EQ(rig.brain->liveCamera(), c);
    // The new blend starts at weight 0 from the saved picture; starting from B itself would make
    // the camera jump to x = 10.
    EXPECT_LT(glm::distance(CameraPosition(rig), atSwitch), 1e-3f);
    h.Step(5, 0.1f);
    // Halfway from (5, 0, 0) to C at (0, 10, 0) is (2.5, 5, 0).
    EXPECT_LT(glm::distance(CameraPosition(rig), (atSwitch + Vec3(0, 10, 0)) * 0.5f), 1e-3f);
    h.Step(5, 0.1f);
    EXPECT_FALSE(rig.brain->isBlending());
    EXPECT_LT(glm::distance(CameraPosition(rig), Vec3(0, 10, 0)), 1e-4f);
}

TEST(CameraBrain, BlendsRotationAndLensToo) {
    ::Test::Harness h;
    Rig rig;
    rig.a->transform()->SetEulerAngles({0, 0, 0});
    rig.b->transform()->SetEulerAngles({0, 90, 0});
    rig.a->SetFieldOfView(40);
    rig.b->SetFieldOfView(80);
    rig.brain->SetDefaultBlend({BlendStyle::Linear, 1.0f});
    h.Step();
    rig.b->SetPriority(20);
    h.Step(1, 0.1f);
    h.Step(5, 0.1f);
    // Both are at their midpoint: 40 to 80 degrees gives 60 for the lens, and 0 to 90 gives 45 for
    // the turn.
    EXPECT_NEAR(rig.camera->fieldOfView(), 60, 1e-3f);
    EXPECT_NEAR(rig.camera->transform()->eulerAngles().y, 45, 1e-2f);
}

TEST(VirtualCamera, FollowsItsTargetAtAnOffsetAndAimsAtItsLookAt) {
    ::Test::Harness h;
    Rig rig;
    auto* player = Engine::GameObject::Create("Player");
    player->transform()->SetPosition({2, 0, 5});
    rig.a->SetFollow(player->transform());
    rig.a->SetLookAt(player->transform());
    rig.a->SetFollowOffset({0, 3, -6});
    h.Step();
    // Target (2, 0, 5) plus offset (0, 3, -6). From there the target lies along (0, -3, 6), the
    // direction expected below.
    EXPECT_LT(glm::distance(CameraPosition(rig), Vec3(2, 3, -1)), 1e-4f);
    const Vec3 expected = glm::normalize(Vec3(0, -3, 6));
    EXPECT_LT(glm::distance(rig.camera->transform()->forward(), expected), 1e-4f);
    player->transform()->SetPosition({2, 0, 25});
    h.Step();
    // One frame is enough to cover the whole 20 units: the camera follows without lag.
    EXPECT_LT(glm::distance(CameraPosition(rig), Vec3(2, 3, 19)), 1e-4f);
}

TEST(VirtualCamera, TargetSpaceOffsetTurnsWithTheTarget) {
    ::Test::Harness h;
    Rig rig;
    auto* player = Engine::GameObject::Create("Player");
    player->transform()->SetEulerAngles({0, 90, 0});
    rig.a->SetFollow(player->transform());
    rig.a->SetFollowOffset({0, 2, -5});
    // The offset now turns with the player; in world space the camera would stay at (0, 2, -5).
    rig.a->SetFollowSpace(Engine::FollowSpace::Target);
    h.Step();
    // Facing +X, "behind" is -X.
    EXPECT_LT(glm::distance(CameraPosition(rig), Vec3(-5, 2, 0)), 1e-4f);
}

TEST(VirtualCamera, NoiseShakesWithinItsAmplitudeAndFreezesWithoutFrequency) {
    ::Test::Harness h;
    Rig rig;
    h.Step();
    EXPECT_EQ(CameraPosition(rig), Vec3(0, 0, 0));
    rig.a->SetNoiseAmplitude(0.5f);
    rig.a->SetNoiseFrequency(3);
    float largest = 0;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        const Vec3 offset = CameraPosition(rig);
        // A looks along +Z, so noise moves the picture sideways and up or down but not nearer or
        // farther.
        EXPECT_NEAR(offset.z, 0, 1e-5f);
        largest = std::max(largest, std::max(std::abs(offset.x), std::abs(offset.y)));
    }
    // The lower limit proves that the camera shakes at all; the upper one holds for x and y
    // separately, not for the length of the offset.
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 0.5f + 1e-5f);
    // The transform of the virtual camera itself stays put: noise is only in what the brain shows.
    EXPECT_EQ(rig.a->transform()->position(), Vec3(0, 0, 0));
    rig.a->SetNoiseFrequency(0);
    h.Step();
    // Taken one step after the frequency drops to 0; ten more frames must then leave the offset
    // exactly as it is.
    const Vec3 frozen = CameraPosition(rig);
    h.Step(10);
    EXPECT_EQ(CameraPosition(rig), frozen);
    rig.a->SetNoiseAmplitude(0);
    h.Step();
    EXPECT_EQ(CameraPosition(rig), Vec3(0, 0, 0));
}

TEST(CameraSwitcher, RaisesItsCameraAfterTheDelay) {
    ::Test::Harness h;
    Rig rig;
    auto* switcher = Engine::GameObject::Create("Director")->AddComponent<Engine::CameraSwitcher>();
    switcher->SetCamera(rig.b);
    switcher->SetDelay(0.5f);
    switcher->SetPriority(50);
    // 0.4 s is short of the 0.5 s delay, and 0.2 s more passes it.
    h.StepSeconds(0.4);
    EXPECT_EQ(rig.brain->liveCamera(), rig.a);
    EXPECT_FALSE(switcher->switched());
    h.StepSeconds(0.2);
    EXPECT_TRUE(switcher->switched());
    // The switcher works by writing its priority to the camera; 50 beats A's 10, and the brain
    // does the rest.
    EXPECT_EQ(rig.b->priority(), 50);
    EXPECT_EQ(rig.brain->liveCamera(), rig.b);
}

}  // namespace
