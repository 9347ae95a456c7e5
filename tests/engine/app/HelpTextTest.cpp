/*
 * Searches the usage text for the keys and the touch gesture, and prints whichever one is absent.
 */
#include "engine/app/CommandLine.h"
#include <gtest/gtest.h>

namespace HelpTextTest {

TEST(HelpText, NamesTheKeysOfTheWindowWithTheDebugPanels) {
    const std::string help = Engine::UsageText();
    for (const char* key : {"F1", "three-finger tap", "debug panel", "F11", "F12", "Esc"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

}  // namespace HelpTextTest
