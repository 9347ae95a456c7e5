/*
 * Tests the small helpers of Utilities: list operations, random draws, vector and angle
 * arithmetic, transform and screen helpers, material changes, and copies of assets. The pure
 * functions are called directly, while those that need objects, assets or the log run inside a
 * harness. Tests that draw random numbers set the seed first, so their results repeat from run to
 * run. Bad input is covered too, with the value handed back or the line logged in that case.
 */
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/State.h"
#include "game/core/Utilities.h"
#include "tests/harness/Harness.h"
#include <chrono>
#include <gtest/gtest.h>
#include <set>

using Corvane::Core::Utilities::Utilities;
using Engine::Vec3;
using Strings = std::vector<std::string>;

namespace UtilitiesTest {

// Allows each component 1e-4 of rounding error; `what` is added to the message of a failure.
void ExpectVec(Vec3 actual, Vec3 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST(Shuffle, ShortListsStayAndTwoItemsSwapAboutHalfTheTime) {
    std::vector<int> none, one{7};
    Utilities::Shuffle(none);
    Utilities::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    const int runs = 4000;
    int swapped = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        // A new seed for each run makes the 4000 outcomes repeatable. Fair swaps would scatter by
        // about 0.008 around one half, so the tolerance of 0.04 is wide for a fair shuffle yet
        // catches one that always or never swaps.
        Engine::Random::InitState(static_cast<uint64_t>(seed));
        std::vector<int> two{1, 2};
        Utilities::Shuffle(two);
        swapped += two[0] == 2;
    }
    EXPECT_NEAR(static_cast<double>(swapped) / runs, 0.5, 0.04);
}

TEST(Shuffle, KeepsEveryItemAndFollowsTheSeed) {
    auto shuffled = [](uint64_t seed) {
        Engine::Random::InitState(seed);
        std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
        Utilities::Shuffle(v);
        return v;
    };
    std::vector<int> v = shuffled(3);
    // The same seed has to give the same order. Sorting afterwards shows that no item was lost or
    // doubled on the way.
    EXPECT_EQ(v, shuffled(3));
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Collections, NextAndPreviousWithoutWrapAround) {
    const Strings list{"a", "b", "c", "b"};
    // "b" is in the list twice and its first place counts, hence next "c" and previous "a". An
    // empty text means that there is no neighbour, either at an end of the list or for an unknown
    // item.
    struct Case {
        const char* item;
        const char* next;
        const char* previous;
    } cases[] = {{"a", "b", ""}, {"b", "c", "a"}, {"c", "b", "b"}, {"x", "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utilities::GetNext(list, std::string(c.item)), c.next) << c.item;
        EXPECT_EQ(Utilities::GetPrevious(list, std::string(c.item)), c.previous) << c.item;
    }
    EXPECT_EQ(Utilities::GetNext(Strings{"a", "z"}, std::string("z")), "");
    // Without a neighbour the result is the default of the item type, 0 for int, which a caller
    // can't tell from a stored 0.
    EXPECT_EQ(Utilities::GetNext(std::vector<int>{4, 5}, 5), 0);
}

TEST(Collections, AddIfNotExistsKeepsOneOfEach) {
    std::vector<int> list{1, 2};
    Utilities::AddIfNotExists(list, 2);
    Utilities::AddIfNotExists(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(RandomItems, DrawsAvoidTheirExceptions) {
    Engine::Random::InitState(11);
    const std::vector<int> items{1, 2, 3};
    const std::vector<int> twoExcluded{1, 3};
    std::set<int> seen, seenWithout2;
    // With 300 draws from at most three items, each permitted item is practically certain to turn
    // up, so the sets below can be compared exactly.
    for (int i = 0; i < 300; ++i) {
        seen.insert(Utilities::GetRandomItemFromList(items));
        seenWithout2.insert(Utilities::GetRandomItemFromList(items, 2));
        // Two of the three items are excluded, which leaves 2 as the sole possible result of each
        // draw.
        EXPECT_EQ(Utilities::GetRandomItemFromArray(items, twoExcluded), 2);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seenWithout2, (std::set<int>{1, 3}));
}

TEST(RandomItems, NothingToDrawGivesTheEmptyValueAtOnce) {
    const std::vector<int> empty;
    // The list is not empty, yet both items equal the exception. Drawing again until another item
    // comes up would never end here.
    const std::vector<std::string> same{"x", "x"};
    const std::vector<std::string> all{"x", "y"};
    EXPECT_EQ(Utilities::GetRandomItemFromList(empty), 0);
    EXPECT_EQ(Utilities::GetRandomItemFromList(empty, 1), 0);
    EXPECT_EQ(Utilities::GetRandomItemFromList(same, std::string("x")), "");
    EXPECT_EQ(Utilities::GetRandomItemFromArray(all, all), "");
}

TEST(Vectors, ClampsAndAxes) {
    ExpectVec(Utilities::Vector3Clamp({-5, 5, 0.5f}, {0, 0, 0}, {1, 1, 1}), {0, 1, 0.5f});
    // Angles are clamped as signed values and returned between 0 and 360: 350 counts as -10, lies
    // within the limits and stays 350; 300 counts as -60, is clamped to -30 and comes back as 330.
    // 180 counts as positive and so goes to the upper limit, 30.
    struct Case {
        float v;
        float expected;
    } angles[] = {{350, 350}, {300, 330}, {200, 330}, {20, 20}, {100, 30}, {180, 30}};
    for (const Case& c : angles)
        EXPECT_FLOAT_EQ(Utilities::EulerAngleClamp({c.v, 0, 0}, {-30, -30, -30}, {30, 30, 30}).x, c.expected) << c.v;
    ExpectVec(Utilities::EditAxis({1, 2, 3}, Utilities::Axis::y, 9), {1, 9, 3});
    // 3 is no axis of the enum, and the vector has to come back unchanged.
    ExpectVec(Utilities::EditAxis({1, 2, 3}, static_cast<Utilities::Axis>(3), 9), {1, 2, 3});
    EXPECT_FLOAT_EQ(Utilities::GetPercent(25, 200), 12.5f);
    Engine::Random::InitState(5);
    for (int i = 0; i < 100; ++i) {
        const Vec3 r = Utilities::RandomVector3(-2, 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(r[k], -2);
            EXPECT_LE(r[k], 3);
        }
    }
}

TEST(Transforms, LerpsAndWorldScale) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->transform()->SetLocalScale({2, 4, 1});
    parent->transform()->SetPosition({10, 0, 0});
    child->transform()->SetLocalScale({3, 3, 3});
    // Under a parent scaled by (2, 4, 1), a world scale of 1 needs the local scale 1/2, 1/4 and 1.
    // The earlier local scale of 3 is replaced, not multiplied in.
    Utilities::SetGlobalSpace(child->transform(), {1, 1, 1});
    ExpectVec(child->transform()->localScale(), {0.5f, 0.25f, 1});
    ExpectVec(child->transform()->lossyScale(), {1, 1, 1});

    Engine::Transform* t = Engine::GameObject::Create("Mover")->transform();
    Utilities::LerpPosition(t, {10, 0, 0}, 0.25f);
    ExpectVec(t->position(), {2.5f, 0, 0});
    // A factor above 1 counts as 1. Unclamped, a factor of 2 would carry y from 0 to 16, past the
    // target of 8.
    Utilities::LerpLocalPosition(t, {2.5f, 8, 0}, 2);
    ExpectVec(t->localPosition(), {2.5f, 8, 0});
    Utilities::LerpLocalRotation(t, {0, 90, 0}, 0.5f);
    ExpectVec(t->localEulerAngles(), {0, 45, 0});
    Utilities::LerpRotation(t, {0, 90, 0}, 1);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1, not the components.
    EXPECT_NEAR(std::abs(glm::dot(t->rotation(), Engine::QuatFromEuler({0, 90, 0}))), 1, 1e-5);
}

TEST(Screen, ScalesFollowTheScreenAndWorldSizeTheMainCamera) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    // Comes before the first call, because WorldHeight logs a line when there is no main camera.
    h.ExpectErrors();
    EXPECT_EQ(Utilities::WorldHeight(), 0);
    EXPECT_TRUE(h.Logged("Utilities.WorldHeight: there is no main camera"));
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5);
    // 540 and 960 are half of 1080 and 1920, hence both scales of 0.5. The orthographic size is
    // half the view height, so the world height is 10 and the width 10 * 540 / 960 = 5.625.
    Engine::Screen::Set({540, 960}, 220);
    EXPECT_FLOAT_EQ(Utilities::XScale(), 0.5f);
    EXPECT_FLOAT_EQ(Utilities::YScale(), 0.5f);
    EXPECT_FLOAT_EQ(Utilities::WorldHeight(), 10);
    EXPECT_FLOAT_EQ(Utilities::WorldWidth(), 5.625f);
    // The screen size is shared by the whole process and has to be put back for later tests.
    Engine::Screen::Reset();
}

TEST(Renderers, ChangeMaterialReplacesTheOnlySlot) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    h.ExpectErrors();
    auto* renderer = Engine::GameObject::Create("Gate")->AddComponent<Engine::MeshRenderer>();
    Engine::Material red(Engine::ShaderKind::Lit, Engine::Color(1, 0, 0, 1));
    Engine::Material blue(Engine::ShaderKind::Lit, Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(Utilities::ChangeMaterial(renderer, &red, 0), renderer);
    EXPECT_EQ(renderer->sharedMaterial(), &red);
    // The renderer has one slot, so index 1 is out of range: the call logs that and still returns
    // the renderer, and red stays in place.
    EXPECT_EQ(Utilities::ChangeMaterial(renderer, &blue, 1), renderer);
    EXPECT_EQ(renderer->sharedMaterial(), &red);
    EXPECT_TRUE(h.Logged("Utilities.ChangeMaterial: renderer Gate has no material at index 1"));
}

TEST(Time, SystemTimeIsMillisecondsSinceTheEpoch) {
    using namespace std::chrono;
    // Taken just before the call under test; the tolerance of 1000 ms covers the time between the
    // two clock readings.
    const double now = duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(Utilities::SystemTimeInMilliseconds(), now, 1000);
}

TEST(Assets, CloneAndSaveCopyTheFieldsUnderTheirNames) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    using Corvane::Core::LevelLoop::State;
    auto* setup = Engine::AssetDatabase::Load<State>("Programming/Assets/Loop/Setup");
    ASSERT_NE(setup, nullptr);
    // Both copies belong to the caller. They differ in name: Clone adds "(Clone)", while Save
    // keeps the name of the source.
    std::unique_ptr<State> clone = Utilities::Clone(setup);
    std::unique_ptr<State> saved = Utilities::Save(setup);
    EXPECT_EQ(clone->name(), "Setup(Clone)");
    EXPECT_EQ(saved->name(), "Setup");
    for (State* copy : {clone.get(), saved.get()}) {
        EXPECT_NE(copy, setup);
        EXPECT_FLOAT_EQ(copy->m_StartDelay, 0.5f);
        // The next state is copied as a reference: the copy points at the same state as the
        // source, not at a copy of that state.
        EXPECT_EQ(copy->m_NextState.Get(), setup->m_NextState.Get());
    }
    // Writing to the clone must not reach the loaded asset.
    clone->m_StartDelay = 9;
    EXPECT_FLOAT_EQ(setup->m_StartDelay, 0.5f);
}

TEST(Assets, CopyOfNothingLogsTheTypeAndGivesADefault) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    h.ExpectErrors();
    using Corvane::Core::LevelLoop::State;
    // The type has to be spelled out, as it can't be deduced from nullptr.
    std::unique_ptr<State> clone = Utilities::Clone<State>(nullptr);
    std::unique_ptr<State> saved = Utilities::Save<State>(nullptr);
    for (State* copy : {clone.get(), saved.get()}) {
        ASSERT_NE(copy, nullptr);
        // A default State has a delay of 0, where the Setup asset above has 0.5.
        EXPECT_FLOAT_EQ(copy->m_StartDelay, 0);
    }
    ASSERT_FALSE(h.log().empty());
    EXPECT_EQ(h.log().back().type, Engine::LogType::Error);
    EXPECT_NE(h.log().back().condition.find("Corvane::Core::LevelLoop::State"), std::string::npos);
}

}  // namespace UtilitiesTest
