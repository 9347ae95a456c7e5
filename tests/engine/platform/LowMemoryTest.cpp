/*
 * Exercises the low-memory listeners and the release of unused memory. Listeners run in the order
 * they were added until removed by the id that AddListener returned, and a release makes the next
 * read of a content file parse it from disk again. The listeners capture locals by reference, so
 * each one is removed before its test returns.
 */
#include "engine/content/ContentFiles.h"
#include "engine/platform/LowMemory.h"
#include "tests/harness/Harness.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

using Engine::LowMemory;

namespace LowMemoryTest {

TEST(LowMemory, RaiseCallsEveryListenerInOrderUntilRemoved) {
    std::vector<int> heard;
    const int first = LowMemory::AddListener([&] { heard.push_back(1); });
    const int second = LowMemory::AddListener([&] { heard.push_back(2); });
    LowMemory::Raise();
    LowMemory::RemoveListener(first);
    LowMemory::Raise();
    LowMemory::RemoveListener(second);
    LowMemory::Raise();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

TEST(LowMemory, AListenerMayRemoveItselfWhileItRuns) {
    int calls = 0;
    int id = 0;
    // The lambda takes id by reference because AddListener returns it only after the lambda is
    // built; a copy would still hold 0.
    id = LowMemory::AddListener([&] {
        ++calls;
        LowMemory::RemoveListener(id);
    });
    LowMemory::Raise();
    LowMemory::Raise();
    EXPECT_EQ(calls, 1);
}

TEST(LowMemory, ReleasingUnusedMemoryForgetsParsedContentFiles) {
    // mkdtemp writes the chosen name over the X characters, so it needs this writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "volleyrun-content-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(dir / "scenes");
    const auto write = [&](const char* text) { std::ofstream(dir / "scenes/Note.json", std::ios::trunc) << text; };
    {
        ::Test::Harness h(dir.string());
        write(R"({"version": 1})");
        EXPECT_EQ(Engine::Content::ReadContentFile("scenes/Note.json")["version"], 1);
        write(R"({"version": 2})");
        EXPECT_EQ(Engine::Content::ReadContentFile("scenes/Note.json")["version"], 1) << "parsed once";
        LowMemory::ReleaseUnusedMemory();
        EXPECT_EQ(Engine::Content::ReadContentFile("scenes/Note.json")["version"], 2);
    }
    // The harness pointing at this folder is gone by now.
    std::filesystem::remove_all(dir);
}

}  // namespace LowMemoryTest
