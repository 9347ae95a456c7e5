/*
 * Feeds ParseCommandLine lists of argument strings and checks the options it returns. Values land
 * in typed fields, input it cannot use ends in std::invalid_argument, and the data folder is
 * worked out from environment variables when no option names it.
 */
#include "engine/app/CommandLine.h"
#include <gtest/gtest.h>
#include <stdexcept>

using Engine::ParseCommandLine;

namespace {

TEST(CommandLine, ReadsEveryOption) {
    // Numeric options are dereferenced in the checks below, so they are optional values that stay
    // apart from "not given".
    auto o = ParseCommandLine({"--headless", "--seconds", "2.5", "--frames", "10", "--data-dir", "/tmp/d",
                               "--content-dir", "c", "--scene", "Level01", "--input-script", "s.json", "--seed",
                               "7", "--log-level", "warning", "--remote-config", "r.json", "--trace-events",
                               "--screenshot", "a.png", "--at-seconds", "1", "--state-hash", "--autoplay", "--levels", "3",
                               "--record-input", "played.json"});
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.frames, 10u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.scene, "Level01");
    EXPECT_EQ(o.inputScript, "s.json");
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.logLevel, "warning");
    EXPECT_EQ(o.remoteConfig, "r.json");
    EXPECT_TRUE(o.traceEvents);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_DOUBLE_EQ(*o.atSeconds, 1.0);
    EXPECT_TRUE(o.stateHash);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(*o.levels, 3u);
    EXPECT_EQ(o.recordInput, "played.json");
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    // A well-formed --at-seconds is refused when it stands alone, though the test above accepts it
    // beside --screenshot. 18446744073709551616 is 2^64, one more than a 64-bit unsigned integer
    // can hold.
    const std::vector<std::vector<std::string>> bad{
        {"--frobnicate"}, {"--seconds"}, {"--seconds", "soon"}, {"--seconds", "-1"}, {"--seconds", "nan"},
        {"--seed", "-3"}, {"--frames", "1.5"}, {"--at-seconds", "1"},
        // Empty values and numbers in any but the plain decimal form.
        {"--data-dir", ""}, {"--seconds", ""}, {"--remote-config", ""}, {"--frames", " -1"}, {"--frames", " 5"},
        {"--seed", "0x1"}, {"--frames", "18446744073709551616"}, {"--seconds", "inf"}, {"--seconds", "1e999"},
        {"--seconds", "+1"}, {"--seconds", "0x1p3"}, {"--seconds", "2 "}, {"--levels", "0"}, {"--levels", "two"},
        {"--record-input", ""}};
    for (const auto& args : bad)
        EXPECT_THROW(ParseCommandLine(args), std::invalid_argument) << args[0] << " '" << args.back() << "'";
    // An exponent still counts as plain decimal for seconds, so 1.5e1 gives 15; 1e999 above fails
    // because it exceeds the range of a double.
    EXPECT_EQ(ParseCommandLine({"--seconds", "1.5e1"}).seconds, 15.0);
}

TEST(CommandLine, DataFolderFollowsXdgThenHome) {
    // The last argument, 1, overwrites a value already set, so the outcome does not depend on the
    // machine's own environment.
    setenv("XDG_DATA_HOME", "/x", 1);
    EXPECT_EQ(ParseCommandLine({}).dataDir, "/x/volleyrun");
    // XDG_DATA_HOME takes precedence, so it has to go before the fallback to HOME can show.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(ParseCommandLine({}).dataDir, "/home/p/.local/share/volleyrun");
}

}  // namespace
