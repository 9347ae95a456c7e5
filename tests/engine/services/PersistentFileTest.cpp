/*
 * Tests a text file that is written by way of a temporary, keeps its previous content as a backup
 * and can be moved aside under a numbered name. Each test gets a new folder and checks the disk
 * with plain streams and file-system calls as well as through the class. Some tests put a FIFO or
 * a folder where a regular file is expected; a blocking open there would hang the test.
 */
#include "engine/core/Runtime.h"
#include "engine/services/PersistentFile.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>
#include <sys/stat.h>

using Engine::PersistentFile;
namespace fs = std::filesystem;

namespace PersistentFileTest {

class Files : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a
        // constant string. The unique name keeps tests apart that run at the same time.
        std::string pattern = (fs::temp_directory_path() / "volleyrun-file-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }
    // Reads past the class under test, byte for byte. A missing file gives empty text and no
    // error, so compare the result with text that is not empty.
    std::string Text(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. A failed
    // read is therefore reported and the test goes on.
    std::string Read(const PersistentFile& file) const {
        std::string text, error;
        EXPECT_TRUE(file.Read(text, error)) << error;
        return text;
    }

    fs::path folder;
};

TEST_F(Files, EachWriteKeepsThePreviousTextAsBackup) {
    // The folders a and b do not exist yet, so the first write has to create them.
    const PersistentFile file((folder / "a" / "b" / "data.json").string());
    std::string error;
    ASSERT_TRUE(file.Write("one", error)) << error;
    // The first write replaces nothing, so there is nothing to back up.
    EXPECT_FALSE(fs::exists(file.backupPath()));
    ASSERT_TRUE(file.Write("two", error)) << error;
    ASSERT_TRUE(file.Write("three", error)) << error;
    EXPECT_EQ(Read(file), "three");
    // The backup goes back one step only: after the third write it holds "two", and "one" is gone.
    EXPECT_EQ(Text(file.backupPath()), "two");
    EXPECT_FALSE(fs::exists(file.temporaryPath()));
    EXPECT_FALSE(fs::exists(file.backupPath() + ".tmp"));
}

TEST_F(Files, AnEmptyFileDoesNotReplaceTheBackup) {
    const PersistentFile file((folder / "data.json").string());
    std::string error;
    ASSERT_TRUE(file.Write("good", error));
    // This write makes "good" the backup. The next one replaces an empty file, which must not push
    // "good" out.
    ASSERT_TRUE(file.Write("", error));
    ASSERT_TRUE(file.Write("next", error));
    EXPECT_EQ(Text(file.backupPath()), "good");
}

TEST_F(Files, MoveAsideKeepsEveryOlderFileAndTakesTheNextFreeNumber) {
    const PersistentFile file((folder / "data.json").string());
    std::string aside, error;
    // Takes the plain name beforehand, so the loop has to go on to .corrupt.2 for "second" and
    // .corrupt.3 for "third".
    std::ofstream(file.path() + ".corrupt") << "older";
    for (const char* text : {"second", "third"}) {
        ASSERT_TRUE(file.Write(text, error)) << error;
        ASSERT_TRUE(file.MoveAside(".corrupt", aside, error)) << error;
        EXPECT_FALSE(file.Exists());
    }
    EXPECT_EQ(aside, file.path() + ".corrupt.3");
    EXPECT_EQ(Text(file.path() + ".corrupt"), "older");
    EXPECT_EQ(Text(file.path() + ".corrupt.2"), "second");
    EXPECT_EQ(Text(file.path() + ".corrupt.3"), "third");
    // The last round already moved the file, so nothing is left to move. The error has to name the
    // path.
    EXPECT_FALSE(file.MoveAside(".corrupt", aside, error));
    EXPECT_NE(error.find(file.path()), std::string::npos) << error;
}

TEST_F(Files, OnlyRegularFilesAreReadAndNothingWaitsForAWriter) {
    const fs::path fifo = folder / "fifo.json";
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so Read has to refuse it without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder / "folder.json");
    for (const fs::path& path : {fifo, folder / "folder.json"}) {
        const PersistentFile file(path.string());
        std::string text, error;
        // Exists answers true for a FIFO and a folder as well, so it does not promise that Read
        // will succeed.
        EXPECT_TRUE(file.Exists());
        EXPECT_FALSE(file.Read(text, error)) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}

TEST_F(Files, TheBackupIsASecondNameOfThePreviousFileAndABlockedBackupDoesNotStopTheSave) {
    const PersistentFile file((folder / "data.json").string());
    std::string error;
    ASSERT_TRUE(file.Write("one", error));
    struct stat before {};
    ::stat(file.path().c_str(), &before);
    ASSERT_TRUE(file.Write("two", error));
    struct stat backup {};
    ::stat(file.backupPath().c_str(), &backup);
    // The same inode means that the backup is the very file written first, kept under another
    // name, and not a copy of its bytes.
    EXPECT_EQ(backup.st_ino, before.st_ino) << "no second copy is staged";

    fs::remove(file.backupPath());
    fs::create_directory(file.backupPath());
    // A folder with something in it cannot be replaced by a rename, so the backup step has no way
    // to succeed. The write must still go through and leave the folder alone.
    std::ofstream(file.backupPath() + "/keep") << "x";
    ASSERT_TRUE(file.Write("three", error)) << error;
    EXPECT_EQ(Read(file), "three");
    EXPECT_TRUE(fs::is_directory(file.backupPath()));
    EXPECT_FALSE(fs::exists(file.backupPath() + ".tmp"));
}

TEST_F(Files, AStaleTemporaryOfAKilledWriteIsRemoved) {
    const PersistentFile file((folder / "data.json").string());
    // Stands for a write that was cut off halfway.
    std::ofstream(file.temporaryPath()) << "half a rec";
    file.RemoveStaleTemporary();
    EXPECT_FALSE(fs::exists(file.temporaryPath()));
    // Opening a FIFO for writing normally waits for a reader, so the write has to get rid of it
    // and not open it.
    ASSERT_EQ(::mkfifo(file.temporaryPath().c_str(), 0644), 0);
    std::string error;
    EXPECT_TRUE(file.Write("whole", error)) << "a FIFO in the temporary's place does not block the write: " << error;
    EXPECT_EQ(Read(file), "whole");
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
        // The inner scope ends this runtime, and its data folder with it, before the next one is
        // made.
        Engine::RuntimeOptions options;
        options.dataDir = folder.string();
        Engine::Runtime runtime(options);
        EXPECT_EQ(PersistentFile::InDataFolder("data.json"), folder.string() + "/data.json");
    }
    Engine::Runtime runtime(Engine::RuntimeOptions{});
    // A runtime without a data folder still allows the object to be made. It then reports no file,
    // and a write fails with a message of its own.
    const PersistentFile file(PersistentFile::InDataFolder("data.json"));
    std::string error;
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Write("x", error));
    EXPECT_EQ(error, "there is no persistent-data folder");
}

}  // namespace PersistentFileTest
