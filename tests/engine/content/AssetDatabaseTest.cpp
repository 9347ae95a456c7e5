/*
 * Covers the life of an asset in AssetDatabase: loading by path, sharing one instance between
 * callers, listing a folder, unloading, cloning and saving. Loading fills an asset's reflected
 * fields from JSON and saving writes them back, so the round trip goes through the same field
 * names. The Assets tests read the shared content fixture, while the saving tests use a temporary
 * folder because they change files.
 */
#include "engine/content/SceneBuilder.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include "tests/engine/content/ContentTypes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <stdexcept>

using namespace ContentTest;
using Engine::AssetDatabase;

namespace {

// gtest builds a new fixture for each test, so each gets its own harness.
class Assets : public ::testing::Test {
protected:
    ::Test::Harness harness{::Test::FixtureDir("content")};
};

TEST_F(Assets, LoadReadsFieldsNamesTheAssetAndKeepsIt) {
    auto* fast = AssetDatabase::Load<Settings>("Settings/Fast");
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->speed, 4.5f);
    EXPECT_EQ(fast->offset, Engine::Vec3(0, 1, 2));
    ASSERT_EQ(fast->stats.size(), 1u);
    EXPECT_EQ(fast->stats[0].label, "a");
    EXPECT_EQ(fast->name(), "Fast");
    EXPECT_EQ(fast->path(), "Settings/Fast");
    EXPECT_EQ(fast->loadedCalls, 1);
    // A second load returns the instance already held, and OnLoaded does not run again.
    EXPECT_EQ(AssetDatabase::Load("Settings/Fast"), fast);
    EXPECT_EQ(fast->loadedCalls, 1);
    // A path with no asset gives null, not an error, and so does asking for Other/Plain as a
    // Settings.
    EXPECT_EQ(AssetDatabase::Load("Settings/Missing"), nullptr);
    EXPECT_EQ(AssetDatabase::Load<Settings>("Other/Plain"), nullptr);
}

TEST_F(Assets, AssetsReferringToEachOtherBothLoad) {
    auto* a = AssetDatabase::Load<Settings>("Cycle/A");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next->speed, 2.0f);
    // The reference leads back to the very object that was loaded first, so a cycle neither
    // recurses without end nor creates a second copy of A.
    EXPECT_EQ(a->next->next.Get(), a);
}

TEST_F(Assets, LoadAllTakesEveryJsonFileBelowTheFolderInPathOrder) {
    std::vector<std::string> paths;
    for (Engine::Asset* asset : AssetDatabase::LoadAll("Sorted")) paths.push_back(asset->path());
    // Subfolders are included and whole paths are compared, which puts a/z ahead of b.
    EXPECT_EQ(paths, (std::vector<std::string>{"Sorted/a/z", "Sorted/b", "Sorted/c"}));
    EXPECT_TRUE(AssetDatabase::LoadAll("NoSuchFolder").empty());
}

TEST_F(Assets, UnloadAndAChangeOfFolderForgetLoadedAssets) {
    auto* fast = AssetDatabase::Load<Settings>("Settings/Fast");
    Engine::Ref<Settings> ref(fast);
    AssetDatabase::Unload();
    // A Ref does not keep its asset alive; it turns false once the database lets go. The raw
    // pointer gives no such sign, so fast must not be used from here on.
    EXPECT_FALSE(ref);
    ref = AssetDatabase::Load<Settings>("Settings/Fast");
    // Setting the folder drops the loaded assets even when it is the same folder as before.
    Engine::Content::SetContentDir(::Test::FixtureDir("content"));
    EXPECT_FALSE(ref);
}

TEST_F(Assets, CloneCopiesFieldsIntoAnAssetNobodyElseHolds) {
    auto* a = AssetDatabase::Load<Settings>("Cycle/A");
    // The caller owns the clone through the returned smart pointer, and the database goes on
    // handing out the original for this path.
    auto clone = AssetDatabase::Clone(*a);
    auto* copy = dynamic_cast<Settings*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->name(), "A(Clone)");
    EXPECT_EQ(copy->speed, 1.0f);
    // References are copied as they are: the clone points to the same next asset, which is not
    // cloned along with it.
    EXPECT_EQ(copy->next.Get(), a->next.Get());
    // loadedCalls is not a reflected field, so this 1 comes from OnLoaded running on the clone
    // itself.
    EXPECT_EQ(copy->loadedCalls, 1);
    copy->speed = 9;
    EXPECT_EQ(a->speed, 1.0f);
    EXPECT_EQ(AssetDatabase::Load("Cycle/A"), a);
}

TEST_F(Assets, UnknownAssetTypeIsAContentError) {
    try {
        AssetDatabase::Load("Bad/UnknownType");
        FAIL() << "no error";
    } catch (const Engine::ContentError& e) {
        EXPECT_STREQ(e.what(),
                     "content error: assets/Bad/UnknownType.json: field type: unknown asset type NoSuchAsset");
    }
}

TEST(AssetSave, WritesIndentedJsonThatLoadsBackEqual) {
    // Declared before the harness, content is destroyed after it.
    TempContent content("save");
    content.Write("assets/Config/Speed.json", R"({"type": "Settings", "speed": 2})");
    content.Write("assets/Config/Other.json", R"({"type": "Settings"})");
    ::Test::Harness harness(content.dir());
    auto* speed = AssetDatabase::Load<Settings>("Config/Speed");
    speed->speed = 0.1f;
    speed->stats = {{"x", 3}};
    speed->next = AssetDatabase::Load<Settings>("Config/Other");
    AssetDatabase::Save(*speed);
    const std::string text = content.Read("assets/Config/Speed.json");
    // rfind with position 0 can match only at the start of the text. The speed has to be written
    // as the short 0.1, not as the float widened to double, 0.10000000149011612.
    EXPECT_EQ(text.rfind("{\n  \"type\": \"Settings\",\n  \"speed\": 0.1,", 0), 0u) << text;
    // A reference to another asset is stored as its path.
    EXPECT_NE(text.find("\"next\": \"Config/Other\""), std::string::npos) << text;
    // Without this, Load would return the instance still in memory and the saved file would not be
    // read.
    AssetDatabase::Unload();
    auto* again = AssetDatabase::Load<Settings>("Config/Speed");
    EXPECT_EQ(again->speed, 0.1f);
    ASSERT_EQ(again->stats.size(), 1u);
    EXPECT_EQ(again->stats[0].amount, 3);
    EXPECT_EQ(again->next->path(), "Config/Other");
}

TEST(AssetSave, AWriteThatCannotCompleteThrows) {
    TempContent content("save-full");
    content.Write("assets/Config/Speed.json", R"({"type": "Settings"})");
    ::Test::Harness harness(content.dir());
    auto* speed = AssetDatabase::Load<Settings>("Config/Speed");
    // The file opens but nothing written to it can land, as on a full disk.
    const std::filesystem::path file = content.dir() + "/assets/Config/Speed.json";
    // create_symlink fails if the path already exists, so the regular file has to go first.
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/full", file);
    EXPECT_THROW(AssetDatabase::Save(*speed), std::runtime_error);
}

}  // namespace
