/*
 * Checks which strings pass as scene names and which as template names, then that loading, the
 * existence checks and the command line turn away names that are really paths.
 */
#include "engine/app/CommandLine.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentName.h"
#include "engine/core/SceneManager.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace ContentNameTest {

TEST(ContentNames, ScenesTakeOnePartTemplatesMayBeFiledInFolders) {
    struct Case {
        const char* name;
        bool scene, templ;
    } cases[] = {
        {"Boot", true, true},
        {"Level01", true, true},
        {"Bars/CurrencyBar", false, true},
        {"..", false, false},
        {".", false, false},
        {"", false, false},
        {"../scenes/Boot", false, false},
        {"Bars/../../etc", false, false},
        {"/etc/passwd", false, false},
        {"Bars//CurrencyBar", false, false},
        {"Bars/", false, false},
        {"Bars\\CurrencyBar", false, false},
    };
    // The name is streamed into both checks because the loop shares one line for all rows, and a
    // failure would not tell which row it came from.
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::IsSceneName(c.name), c.scene) << c.name;
        EXPECT_EQ(Engine::IsTemplateName(c.name), c.templ) << c.name;
    }
}

TEST(ContentNames, APathIsNeitherLoadedAsASceneNorTakenFromTheCommandLine) {
    ::Test::Harness h{::Test::FixtureDir("core")};
    // Loading throws, while the two existence checks below answer false for the same kind of name.
    EXPECT_THROW(Engine::SceneManager::LoadScene("../scenes/Boot"), Engine::ContentError);
    EXPECT_FALSE(Engine::Content::SceneExists("../scenes/Boot"));
    EXPECT_FALSE(Engine::Content::TemplateExists("../templates/Anything"));
    EXPECT_THROW(Engine::ParseCommandLine({"--scene", "../scenes/Boot"}), std::invalid_argument);
    // No step upwards here, yet it is refused: a scene name is a single part, so a folder in front
    // is enough.
    EXPECT_THROW(Engine::ParseCommandLine({"--scene", "Levels/Level01"}), std::invalid_argument);
    EXPECT_EQ(Engine::ParseCommandLine({"--scene", "Level01"}).scene, "Level01");
}

}  // namespace ContentNameTest
