/*
 * Runs the level generator as a child process on a throwaway copy of the content directory and
 * compares the scenes it writes with the committed ones. CopiedContent deletes the Level scenes
 * from its copy, so one found there afterwards comes from the tool and not from the copying.
 * RunLevelTool hands back the exit status, and ReadAll gives both sides as raw bytes.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The level tool's exit status, run without a shell.
int RunLevelTool(std::vector<std::string> args) {
    args.insert(args.begin(), VR_LEVELGEN);
    std::vector<char*> argv;
    // The array points into the strings of args, so nothing may be added to or changed in args
    // after this loop.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        // The child holds a copy of the test process, so it leaves without running exit handlers
        // or flushing inherited buffers. 127 is neither the 0 nor the 1 the tests expect, so a
        // failed start fails them.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CopiedContent {
    CopiedContent() {
        fs::remove_all(dir);
        fs::copy(VR_CONTENT_DIR, dir, fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(dir / "scenes"))
            if (entry.path().filename().string().rfind("Level", 0) == 0) fs::remove(entry.path());
    }
    ~CopiedContent() { fs::remove_all(dir); }
    fs::path dir = fs::temp_directory_path() / ("vr_levelgen_" + std::to_string(getpid()));
};

// The committed levels are what the tool makes of their records, byte for byte.
TEST(ShippedLevels, EveryLevelIsTheToolsOutputForItsRecord) {
    CopiedContent content;
    ASSERT_EQ(RunLevelTool({"--content-dir", content.dir.string()}), 0);
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(content.dir / "assets/Levels")) {
        const std::string name = entry.path().stem().string();
        if (!fs::exists(content.dir / "scenes" / (name + ".json"))) continue;
        ++levels;
        EXPECT_EQ(ReadAll(content.dir / "scenes" / (name + ".json")),
                  ReadAll(fs::path(VR_CONTENT_DIR) / "scenes" / (name + ".json")))
            << name << " differs from what the tool writes: run volleyrun-levelgen --content-dir content";
    }
    // Names without a scene are skipped above, so a tool that wrote nothing would otherwise pass
    // with no comparison made.
    EXPECT_EQ(levels, 10);
}

TEST(ShippedLevels, AnotherSeedGivesAnotherLevelAndTheSameSeedTheSameBytes) {
    CopiedContent content;
    const fs::path scene = content.dir / "scenes/Level05.json";
    ASSERT_EQ(RunLevelTool({"--content-dir", content.dir.string(), "--level", "Level05", "--seed", "7"}), 0);
    const std::string seven = ReadAll(scene);
    ASSERT_EQ(RunLevelTool({"--content-dir", content.dir.string(), "--level", "Level05", "--seed", "7"}), 0);
    EXPECT_EQ(ReadAll(scene), seven);
    EXPECT_NE(seven, ReadAll(fs::path(VR_CONTENT_DIR) / "scenes/Level05.json"));
}

TEST(ShippedLevels, ANameThatIsNoRecordFailsAndWritesNothing) {
    CopiedContent content;
    // The second name resolves to Level01.json beside the scenes directory, and the check below
    // looks there too.
    for (const char* name : {"Level99", "../Level01", "Road"}) {
        EXPECT_EQ(RunLevelTool({"--content-dir", content.dir.string(), "--level", name}), 1) << name;
        EXPECT_FALSE(fs::exists(content.dir / "scenes" / (std::string(name) + ".json"))) << name;
    }
}

}  // namespace
