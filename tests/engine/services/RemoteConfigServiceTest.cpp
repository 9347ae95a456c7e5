/*
 * Tests a lookup that answers a key with JSON text from a source file, or with the caller's
 * default when the key or the source is missing. A scope object puts the file's path into the
 * application options before it starts a harness and clears them afterwards. The environment
 * variable counts only when the options name no file.
 */
#include "engine/core/AppOptions.h"
#include "engine/services/RemoteConfigService.h"
#include "tests/harness/Harness.h"
#include <cstdlib>
#include <gtest/gtest.h>

using Engine::RemoteConfigService;

namespace RemoteConfigTest {

// Differs from the LevelOrder in the fixture, so an answer shows whether it came from the file or
// from the default.
const std::string kDefault = R"({"m_LevelList":[]})";

std::string Source(const std::string& name) { return ::Test::FixtureDir("services") + "/remote/" + name; }

// A run whose remote configuration comes from `file` on the command line.
class RemoteRun {
public:
    explicit RemoteRun(const std::string& file) {
        Engine::AppOptions options;
        options.remoteConfig = file;
        // The options have to be in place before the harness is made, so that its run starts with
        // this source.
        Engine::SetCurrentOptions(options);
        harness = std::make_unique<::Test::Harness>();
    }
    ~RemoteRun() {
        // Ends the run while its options still stand, then clears them so that the next test
        // starts without a source.
        harness.reset();
        Engine::SetCurrentOptions({});
    }
    std::unique_ptr<::Test::Harness> harness;
};

TEST(RemoteConfig, AnswersPresentKeysAsJsonTextAndMissingOnesWithTheDefault) {
    RemoteRun run(Source("config.json"));
    EXPECT_EQ(RemoteConfigService::Get("LevelOrder", kDefault), R"({"m_LevelList":["A","B"]})");
    EXPECT_EQ(RemoteConfigService::Get("Parameters", kDefault),
              R"({"m_RunnerHorizontalLimits":{"x":-3.0,"y":3.0},"m_StartLoopLevel":5})");
    EXPECT_EQ(RemoteConfigService::Get("Incremental", kDefault), kDefault);
    // Differs from LevelOrder only in case, so keys are matched case-sensitively.
    EXPECT_EQ(RemoteConfigService::Get("levelorder", kDefault), kDefault);
    EXPECT_TRUE(run.harness->log().empty());
}

TEST(RemoteConfig, WithoutASourceEveryKeyAnswersItsDefault) {
    RemoteRun run("");
    EXPECT_EQ(RemoteConfigService::Get("LevelOrder", kDefault), kDefault);
    EXPECT_TRUE(run.harness->log().empty());
}

TEST(RemoteConfig, TheEnvironmentNamesTheSourceWhenTheCommandLineDoesNot) {
    setenv(RemoteConfigService::kEnvironmentVariable, Source("config.json").c_str(), 1);
    {
        RemoteRun run("");
        EXPECT_EQ(RemoteConfigService::Get("LevelOrder", kDefault), R"({"m_LevelList":["A","B"]})");
    }
    {
        // The variable still names a good file here, yet the default comes back: a path on the
        // command line wins even if it cannot be read, with no fallback to the environment.
        RemoteRun run(Source("missing.json"));
        EXPECT_EQ(RemoteConfigService::Get("LevelOrder", kDefault), kDefault);
    }
    // The variable belongs to the whole process and would otherwise give later tests a source they
    // do not expect.
    unsetenv(RemoteConfigService::kEnvironmentVariable);
}

TEST(RemoteConfig, FaultySourceWarnsOnceWithFileAndPosition) {
    struct Case {
        const char* file;
        // A piece of text the warning must contain: a position, or the reason where there is none.
        const char* fault;
    } cases[] = {{"malformed.json", "line 3, column 18"},
                 {"list.json", "line 2, column 3"},
                 {"overflow.json", "number overflow parsing '1e999'"},
                 {"missing.json", "cannot be read"}};
    for (const Case& c : cases) {
        // A new run for each case, so each starts with an empty log.
        RemoteRun run(Source(c.file));
        EXPECT_EQ(RemoteConfigService::Get("Parameters", kDefault), kDefault);
        EXPECT_EQ(RemoteConfigService::Get("LevelOrder", kDefault), kDefault);
        const auto& log = run.harness->log();
        // Two lookups but one entry: the fault is reported once for the run, not once for each
        // key.
        ASSERT_EQ(log.size(), 1u) << c.file;
        EXPECT_EQ(log[0].type, Engine::LogType::Warning);
        EXPECT_NE(log[0].condition.find(Source(c.file)), std::string::npos) << log[0].condition;
        EXPECT_NE(log[0].condition.find(c.fault), std::string::npos) << log[0].condition;
    }
}

}  // namespace RemoteConfigTest
