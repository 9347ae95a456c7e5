/*
 * Exercises the game's Logger, whose static calls write "[tag] message" to the engine log and
 * append the same line to an on-screen text. The fixture builds a fresh text and logger for each
 * test and then clears the log, so a test starts from "start" and no logged lines. Exceptions
 * raised in the engine log take the other way round, from the log into the text. The last tests
 * cover the single instance: a second logger, a destroyed one, and one that is used before its own
 * creation hook has run.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/Logger.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <stdexcept>

using Corvane::Core::Logger;
using Engine::Color;
using Engine::LogType;

namespace LoggerTest {

// Logs from its creation hook, before the scene's Logger has run its own.
struct EarlyLogger : Engine::Component {
    VR_COMPONENT(EarlyLogger)
public:
    void Awake() override { Logger::Log("Early", "awake"); }
};
VR_REGISTER_COMPONENT(EarlyLogger);

struct Thrower : Engine::Component {
    VR_COMPONENT(Thrower)
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class LoggerLines : public testing::Test {
protected:
    void SetUp() override {
        h.ExpectErrors();  // every severity is written on purpose
        text = Engine::GameObject::Create("Log Text")->AddComponent<Engine::Text>();
        text->SetText("start");
        logger = Engine::GameObject::Create("Logger")->AddComponent<Logger>();
        logger->logText = text;
        // Drops whatever the set-up itself logged, so that Last() can only see lines of the test
        // body.
        h.ClearLog();
    }
    // Needs at least one logged line, because back() on an empty log is undefined.
    const ::Test::LogLine& Last() const { return h.log().back(); }

    ::Test::Harness h{::Test::FixtureDir("core")};
    Engine::Text* text = nullptr;
    Logger* logger = nullptr;
};

TEST_F(LoggerLines, EachSeverityWritesTheTaggedLineToLogAndText) {
    struct Case {
        void (*log)(const std::string&, const std::string&);
        LogType type;
    } cases[] = {{&Logger::Log, LogType::Info},
                 {&Logger::LogWarning, LogType::Warning},
                 {&Logger::LogError, LogType::Error}};
    for (const Case& c : cases) {
        // The logger appends to the text, so without this reset each case would also see the lines
        // of the cases before it.
        text->SetText("start");
        // The message begins with a blank of its own, which is kept: together with the separator
        // the line has two.
        c.log("PlayerData", " Data saved");
        EXPECT_EQ(Last().condition, "[PlayerData]  Data saved");
        EXPECT_EQ(Last().type, c.type);
        EXPECT_EQ(text->text(), "start\n[PlayerData]  Data saved");
    }
}

TEST_F(LoggerLines, ColourTagsWrapWarningsAndErrorsWhenEnabled) {
    logger->enableTextColor = true;
    logger->errorColor = Color(1, 0, 0, 1);
    // Green 0.5 scales to 127.5 and rounds up to 128, the 80 in the expected warning tag.
    logger->warningColor = Color(1, 0.5f, 0, 1);
    Logger::LogError("T", "m");
    EXPECT_EQ(text->text(), "start\n<color=#FF0000FF>[T] m</color>");
    // The tags go to the text only; the engine log gets the bare line.
    EXPECT_EQ(Last().condition, "[T] m");
    Logger::LogWarning("W", "w");
    EXPECT_EQ(text->text(), "start\n<color=#FF0000FF>[T] m</color>\n<color=#FF8000FF>[W] w</color>");
    Logger::Log("I", "i");
    // Info lines stay untagged even with colours on; only the part from the last line feed is
    // compared.
    EXPECT_EQ(text->text().substr(text->text().rfind('\n')), "\n[I] i");
}

// Each channel is limited to 0..1, multiplied by 255 and rounded: 0.25 gives 63.75, so 64 or 40 in
// hex, and 0.999 gives 254.7, so FF. The values 2 and -1 end at FF and 00.
TEST(LoggerColour, ChannelsAreClampedScaledAndRounded) {
    struct Case {
        Color color;
        const char* digits;
    } cases[] = {{Color(1, 0, 0, 1), "FF0000FF"},
                 {Color(1, 1, 1, 1), "FFFFFFFF"},
                 {Color(0.5f, 0.25f, 0.2f, 0), "80403300"},
                 {Color(2, -1, 0.999f, 0.001f), "FF00FF00"}};
    for (const Case& c : cases)
        EXPECT_EQ(Logger::AddColorTags("x", c.color), std::string("<color=#") + c.digits + ">x</color>");
}

TEST_F(LoggerLines, WithoutTextOnlyTheEngineLogHearsIt) {
    logger->logText = nullptr;
    logger->enableTextColor = true;
    Logger::LogError("T", "m");
    EXPECT_EQ(Last().condition, "[T] m");
    EXPECT_EQ(text->text(), "start");
}

TEST_F(LoggerLines, ExceptionShowsMessageLineFeedAndTraceWithoutItsLastLineFeed) {
    logger->enableTextColor = true;
    logger->errorColor = Color(1, 0, 0, 1);
    // The trace ends in a line feed, which is dropped so that the closing tag follows the last
    // line directly.
    Engine::Log::Exception("NullReferenceException: gone", "Runner.Update () (at Level/Runner)\nRoutine ()\n");
    EXPECT_EQ(text->text(), "start\n<color=#FF0000FF>NullReferenceException: gone\n"
                            "Runner.Update () (at Level/Runner)\nRoutine ()</color>");
}

TEST_F(LoggerLines, OnlyExceptionsOfTheEngineLogReachTheText) {
    // Logger::LogError also writes to the engine log, so if plain errors were taken from there its
    // lines would appear twice in the text.
    Engine::Log::Error("plain engine error");
    Engine::Log::Warning("plain engine warning");
    // With an empty trace the line feed after the message remains, because only the trace is
    // trimmed.
    Engine::Log::Exception("no trace", "");
    EXPECT_EQ(text->text(), "start\nno trace\n");
}

TEST_F(LoggerLines, ExceptionInAHookIsShown) {
    Engine::GameObject::Create("Bomb")->AddComponent<Thrower>();
    // The exception thrown in Update does not leave Step; it is logged with the hook and the
    // object's name as its trace.
    h.Step();
    EXPECT_EQ(text->text(), "start\nboom\nThrower.Update () (at Bomb)");
}

TEST_F(LoggerLines, SecondLoggerWarnsAndTheFirstStays) {
    Engine::GameObject::Create("Other Logger")->AddComponent<Logger>();
    EXPECT_TRUE(h.Logged("[Logger] There is more than one Logger in the scene."));
    EXPECT_EQ(Logger::Instance(), logger);
    // Appears exactly once, so the first logger is still listening and the second added nothing to
    // this text.
    Engine::Log::Exception("once", "");
    EXPECT_EQ(text->text(), "start\nonce\n");
}

TEST_F(LoggerLines, DestroyedLoggerStopsListening) {
    // The text sits on another object, so it outlives the logger and can show that nothing more
    // arrives.
    Engine::Destroy(logger->gameObject());
    h.Step();
    Engine::Log::Exception("after", "");
    EXPECT_EQ(Logger::Instance(), nullptr);
    EXPECT_EQ(text->text(), "start");
}

TEST(LoggerSearch, LoggerFoundBeforeItsCreationHookIsInitialisedOnce) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    h.ExpectErrors();
    Engine::SceneManager::LoadScene("EarlyLogger");
    auto* text = Engine::GameObject::Find("Log Text")->GetComponent<Engine::Text>();
    // The scene's text starts empty, hence the leading line feed.
    EXPECT_EQ(text->text(), "\n[Early] awake");
    EXPECT_FALSE(h.Logged("[Logger] There is more than one Logger in the scene."));
    // A logger set up twice could listen twice; a single "late" in the text shows that it does
    // not.
    Engine::Log::Exception("late", "trace\n");
    EXPECT_EQ(text->text(), "\n[Early] awake\nlate\ntrace");
}

}  // namespace LoggerTest
