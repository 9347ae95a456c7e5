/*
 * Checks how layer names turn into indices and masks, how the ignore matrix decides which overlaps
 * are heard, and which settings are refused. Tests that need the fixture's names build a Harness
 * first, while the built-in names are checked without one. The matrix test drains the shared hook
 * log after each step, so every expectation covers that step alone. The settings cases parse JSON,
 * call OnLoaded and look for a fragment of the error text.
 */
#include "PhysicsKit.h"
#include "engine/content/Json.h"
#include "engine/core/ContentError.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include <gtest/gtest.h>

using Engine::Layers;
using Engine::Physics;
using Strings = std::vector<std::string>;

namespace {

TEST(Layers, NamesComeFromTheProjectSettings) {
    ::Test::Harness h(::Test::PhysicsFixture());
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("RangeWall"), 8);
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(9), "Bullet");
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    // "Nowhere" resolves to -1 and must add no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(Layers::GetMask({"Default", "RangeWall", "Nowhere"}).value, (1u << 0) | (1u << 8));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
}

TEST(Layers, BuiltInNamesHoldWithoutAnEngine) {
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("RangeWall"), -1);
    EXPECT_EQ(Layers::GetMask({"UI"}).value, 1u << 5);
}

Strings HooksOfOneStep(::Test::Harness& h) {
    ::Test::FixedStep(h);
    return ::Test::HookLog::Take();
}

TEST(Layers, TheCollisionMatrixDecidesWhichPairsMeet) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Engine::GameObject* gate = ::Test::MakeBox("Gate", {0, 0, 0}, {1, 1, 1}, true);
    gate->SetLayer(Layers::NameToLayer("Gate"));
    ::Test::Log(gate);
    Engine::GameObject* runner = ::Test::MakeBox("Runner", {0, 0, 0});
    runner->SetLayer(Layers::NameToLayer("Bullet"));
    ::Test::MakeKinematic(runner);
    ::Test::HookLog::Take();
    // Both boxes sit at the origin and overlap, so the silence comes from the ignored pair of
    // layers, not from distance.
    EXPECT_EQ(HooksOfOneStep(h), Strings{});

    Physics::IgnoreLayerCollision(9, 10, false);
    EXPECT_EQ(HooksOfOneStep(h), Strings{"Gate.OnTriggerEnter(Runner)"});

    // A layer changed by code counts from the next step.
    Physics::IgnoreLayerCollision(8, 10);
    runner->SetLayer(8);
    // Neither box has moved: the overlap ends because the runner is now on layer 8, whose pair
    // with 10 was just ignored.
    EXPECT_EQ(HooksOfOneStep(h), Strings{"Gate.OnTriggerExit(Runner)"});
    runner->SetLayer(0);
    EXPECT_EQ(HooksOfOneStep(h), Strings{"Gate.OnTriggerEnter(Runner)"});
}

struct BadSettings {
    const char* name;
    const char* json;
    const char* message;
};

class InvalidSettings : public testing::TestWithParam<BadSettings> {};

TEST_P(InvalidSettings, AreContentErrors) {
    Engine::PhysicsSettings settings;
    // Parsing stays outside the try block, so an error thrown here fails the test instead of
    // passing for the refusal expected from OnLoaded.
    Engine::Content::FromJsonString(GetParam().json, settings);
    try {
        settings.OnLoaded();
        FAIL() << "accepted";
    } catch (const Engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// The last case pads its list with empty names and expects the message about the count, so
// repeated empty names must not be reported as duplicates.
INSTANTIATE_TEST_SUITE_P(
    Physics, InvalidSettings,
    testing::Values(BadSettings{"DuplicateName", R"({"m_Layers": ["Default", "Wall", "Wall"]})", "\"Wall\" used twice"},
                    BadSettings{"UnknownLayerInMatrix",
                                R"({"m_Layers": ["Default"], "m_IgnoredCollisions": [{"m_LayerA": "Default", "m_LayerB": "Wal"}]})",
                                "no layer is named \"Wal\""},
                    BadSettings{"TooManyLayers", R"({"m_Layers": [)"
                                                 R"("","","","","","","","","","","","","","","","","",)"
                                                 R"("","","","","","","","","","","","","","","","","x"]})",
                                "more than 32 layers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
