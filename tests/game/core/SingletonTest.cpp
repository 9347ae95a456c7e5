/*
 * Exercises the two singleton bases, one for components in a scene and one for assets in the
 * resource folder. A component becomes the instance when it is created, and later ones only cause
 * a warning; an asset is looked up when it is asked for. Destroyed components and ended runs must
 * not leave an old instance behind, which is why objects and harnesses are torn down within the
 * tests.
 */
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/core/SingletonAsset.h"
#include "game/core/SingletonComponent.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace SingletonTest {

class Solo : public Corvane::Core::Utilities::SingletonComponent<Solo> {
    VR_COMPONENT(Solo)
};

// An asset type for which the fixture folder holds no asset, used to test the empty result.
class Unshipped : public Corvane::Core::Utilities::SingletonAsset<Unshipped> {
    VR_ASSET(Unshipped)
};
VR_REGISTER_ASSET(Unshipped);

// Contains the full type name, so renaming the class or its namespace changes the expected line.
constexpr const char* kDuplicate = "[SingletonComponent] Instance already set for type SingletonTest::Solo";

Solo* MakeSolo(const char* name) { return Engine::GameObject::Create(name)->AddComponent<Solo>(); }

TEST(SingletonComponent, SecondInstanceWarnsAndTheFirstStays) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    Solo* first = MakeSolo("First");
    Solo* second = MakeSolo("Second");
    EXPECT_TRUE(h.Logged(kDuplicate));
    EXPECT_EQ(Solo::Instance(), first);
    // SetInstance answers whether the caller is the instance, so it may be repeated on the holder
    // without harm.
    EXPECT_FALSE(second->SetInstance());
    EXPECT_TRUE(first->SetInstance());
    h.Step();
    // The second component is only warned about; it stays alive and enabled.
    EXPECT_TRUE(second->isActiveAndEnabled());
}

TEST(SingletonComponent, DestroyedInstanceCountsAsAbsent) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    Solo* first = MakeSolo("First");
    Engine::Destroy(first->gameObject());
    h.Step();
    EXPECT_FALSE(Solo::Exists());
    // Clears the earlier lines so that the check below concerns only the second component.
    h.ClearLog();
    Solo* second = MakeSolo("Second");
    EXPECT_FALSE(h.Logged(kDuplicate));
    EXPECT_EQ(Solo::Instance(), second);
}

TEST(SingletonComponent, InstanceIsFoundInTheScenesWhenNoneIsCached) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    Solo* first = MakeSolo("First");
    Engine::Destroy(first->gameObject());
    h.Step();
    Engine::GameObject* inactive = Engine::GameObject::Create("Inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Solo>();
    // A component on an inactive object does not count as an instance.
    EXPECT_EQ(Solo::Instance(), nullptr);
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    Solo* nested = child->AddComponent<Solo>();
    // The component sits on a child object, so being found does not depend on standing at the top
    // of the scene.
    EXPECT_EQ(Solo::Instance(), nested);
    EXPECT_TRUE(Solo::Exists());
}

TEST(SingletonAsset, FirstAssetOfItsTypeInTheResourceFolderIsKept) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    using Corvane::LevelLoop::LevelLoopStateDB;
    LevelLoopStateDB* db = LevelLoopStateDB::Instance();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->path(), "Programming/Assets/LevelLoopStateDB");
    EXPECT_EQ(LevelLoopStateDB::Instance(), db);
}

TEST(SingletonAsset, MissingAssetIsEmptyAndSilent) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    h.ClearLog();
    EXPECT_EQ(Unshipped::Instance(), nullptr);
    // A missing asset gives null without a log line, so callers have to check the result
    // themselves.
    EXPECT_TRUE(h.log().empty());
}

TEST(SingletonAsset, ANewRunFindsItsOwnAssets) {
    // Belongs to the first run and must not be read once that harness has ended.
    Corvane::LevelLoop::LevelLoopStateDB* old = nullptr;
    {
        ::Test::Harness h(::Test::FixtureDir("core"));
        old = Corvane::LevelLoop::LevelLoopStateDB::Instance();
        ASSERT_NE(old, nullptr);
    }
    ::Test::Harness h(::Test::FixtureDir("core"));
    auto* fresh = Corvane::LevelLoop::LevelLoopStateDB::Instance();
    ASSERT_NE(fresh, nullptr);
    // The pointers are not compared, since a new asset may get the old address; reading the four
    // items shows that the asset belongs to this run.
    EXPECT_EQ(fresh->m_Items.size(), 4u);
}

}  // namespace SingletonTest
