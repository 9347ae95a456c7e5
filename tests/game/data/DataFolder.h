/*
 * Gives the data tests a private persistent-data folder, helpers to read and write whole files as
 * raw bytes, and a headless run of the game that can use such a folder. A TempFolder has to
 * outlive the GameRun that is given its path.
 */
#pragma once
#include "game/data/PlayerData.h"
#include "tests/harness/Harness.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>

namespace DataTest {

namespace fs = std::filesystem;

// A persistent-data folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the six X's, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "volleyrun-data-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // Puts back access rights that a test may have taken away, since the contents can't be
        // deleted without them. Errors go to `ec`, which keeps them from being thrown out of the
        // destructor.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::recursive_directory_iterator(path, ec))
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;
};

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A headless run over the data fixture whose persistent-data folder is `dataDir`.
struct GameRun {
    explicit GameRun(const fs::path& dataDir = {}, const fs::path& contentDir = Test::FixtureDir("data"))
        : harness(contentDir.string(), 1, dataDir.string()) {}
    Corvane::Data::PlayerData& player() { return *Corvane::Data::PlayerData::Instance(); }
    Corvane::Data::Local::GameData& data() { return *player().m_Data; }
    Test::Harness harness;
};

}  // namespace DataTest
