#include "engine/core/Runtime.h"
#include "engine/services/PersistentFile.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>

using Engine::PersistentFile;
namespace fs = std::filesystem;

namespace PersistentFileTest {

class Files : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "volleyrun-file-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Text(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Read(const PersistentFile& file) const {
        std::string text, error;
        EXPECT_TRUE(file.Read(text, error)) << error;
        return text;
    }

    fs::path folder;
};

TEST_F(Files, EachWriteKeepsThePreviousTextAsBackup) {
    const PersistentFile file((folder / "a" / "b" / "data.json").string());
    std::string error;
    ASSERT_TRUE(file.Write("one", error)) << error;
    EXPECT_FALSE(fs::exists(file.backupPath()));
    ASSERT_TRUE(file.Write("two", error)) << error;
    ASSERT_TRUE(file.Write("three", error)) << error;
    EXPECT_EQ(Read(file), "three");
    EXPECT_EQ(Text(file.backupPath()), "two");
    EXPECT_FALSE(fs::exists(file.temporaryPath()));
    EXPECT_FALSE(fs::exists(file.backupPath() + ".tmp"));
}

TEST_F(Files, AnEmptyFileDoesNotReplaceTheBackup) {
    const PersistentFile file((folder / "data.json").string());
    std::string error;
    ASSERT_TRUE(file.Write("good", error));
    ASSERT_TRUE(file.Write("", error));
    ASSERT_TRUE(file.Write("next", error));
    EXPECT_EQ(Text(file.backupPath()), "good");
}

TEST_F(Files, MoveAsideReplacesAnOlderFileOfThatName) {
    const PersistentFile file((folder / "data.json").string());
    std::string error;
    ASSERT_TRUE(file.Write("damaged", error));
    std::ofstream(file.path() + ".corrupt") << "older";
    ASSERT_TRUE(file.MoveAside(".corrupt", error)) << error;
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(Text(file.path() + ".corrupt"), "damaged");
    EXPECT_FALSE(file.MoveAside(".corrupt", error));
    EXPECT_NE(error.find(file.path()), std::string::npos) << error;
}

TEST_F(Files, ReadingAMissingFileFailsWithItsName) {
    const PersistentFile file((folder / "none.json").string());
    std::string text, error;
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Read(text, error));
    EXPECT_NE(error.find("none.json"), std::string::npos) << error;
}

TEST_F(Files, WithoutADataFolderThereIsNoFile) {
    EXPECT_EQ(PersistentFile::InDataFolder("data.json"), "");
    {
        Engine::RuntimeOptions options;
        options.dataDir = folder.string();
        Engine::Runtime runtime(options);
        EXPECT_EQ(PersistentFile::InDataFolder("data.json"), folder.string() + "/data.json");
    }
    Engine::Runtime runtime(Engine::RuntimeOptions{});
    const PersistentFile file(PersistentFile::InDataFolder("data.json"));
    std::string error;
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Write("x", error));
    EXPECT_EQ(error, "there is no persistent-data folder");
}

}  // namespace PersistentFileTest
