/*
 * Runs the engine through Engine::Main and judges it by exit status and captured output:
 * repeatable runs, quit hooks, faulty arguments, a missing display and pacing. Small components in
 * the fixture scenes shape each run, and static members carry results in and out, since the
 * instances belong to the run. The test of a stuck program forks first, because its signals have
 * to end a process other than the test's own.
 */
#include "engine/app/Application.h"
#include "engine/core/AppOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Moves by a random step every frame: its end position depends on every draw of the run.
struct RandomWalker : Engine::Component {
    VR_COMPONENT(RandomWalker)
public:
    float m_Step = 1;
    void Reflect(Engine::Reflector& r) override { r.Field("m_Step", m_Step); }
    void Update() override {
        // Values in braces are evaluated from left to right, so x takes the first draw and z the
        // second, and a seed gives the same walk each time.
        const Engine::Vec3 step{Engine::Random::Range(-m_Step, m_Step), 0, Engine::Random::Range(-m_Step, m_Step)};
        transform()->SetPosition(transform()->position() + step);
    }
};

// Counts in a static so that the number can be read after the run; a test sets it to 0 first.
struct QuitWitness : Engine::Component {
    VR_COMPONENT(QuitWitness)
public:
    static inline int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

// Asks the program to quit after a number of frames: a run with no limit of its own.
struct FrameQuitter : Engine::Component {
    VR_COMPONENT(FrameQuitter)
public:
    int m_Frames = 1;
    void Reflect(Engine::Reflector& r) override { r.Field("m_Frames", m_Frames); }
    void Update() override {
        // Starting at 30, the request comes in the 30th update; a start of 0 or less quits in the
        // first.
        if (--m_Frames <= 0) Engine::Runtime::Get().RequestQuit();
    }
};

// Tells the pipe it got there, then waits for ever, as a program stuck in a system call would.
struct StuckInUpdate : Engine::Component {
    VR_COMPONENT(StuckInUpdate)
public:
    static inline int signalPipe = -1;
    void Update() override {
        // Leaves at once, without the exit handlers that the forked child shares with the test
        // program.
        if (::write(signalPipe, "x", 1) != 1) std::_Exit(91);
        // pause returns once a signal has been handled, so the loop puts the program back to
        // waiting and one handled signal does not free it.
        for (;;) ::pause();
    }
};

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult RunProgram(std::vector<std::string> args) {
    args.insert(args.begin(), "volleyrun");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change from here until Main
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = Engine::Main(static_cast<int>(argv.size()), argv.data());
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// Only the seed differs between walks, so a different result can come from nothing else.
std::vector<std::string> WalkArgs(const char* seed) {
    return {"--headless", "--content-dir", ::Test::FixtureDir("app"), "--scene", "RandomWalk", "--frames", "120",
            "--seed", seed, "--state-hash", "--log-level", "none"};
}

}  // namespace

VR_REGISTER_COMPONENT(RandomWalker);
VR_REGISTER_COMPONENT(QuitWitness);
VR_REGISTER_COMPONENT(FrameQuitter);
VR_REGISTER_COMPONENT(StuckInUpdate);

namespace {

TEST(Application, SameSeedEndsInTheSameStateAndAnotherSeedDoesNot) {
    const RunResult first = RunProgram(WalkArgs("5"));
    const RunResult second = RunProgram(WalkArgs("5"));
    const RunResult other = RunProgram(WalkArgs("6"));
    ASSERT_EQ(first.status, 0) << first.err;
    // rfind from position 0 tests for a prefix. Without this check, two runs that printed nothing
    // would count as equal.
    ASSERT_EQ(first.out.rfind("state-hash ", 0), 0u) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, other.out);
}

TEST(Application, SecondsEndTheRunThroughTheQuitHooks) {
    QuitWitness::quits = 0;
    const RunResult run = RunProgram(
        {"--headless", "--content-dir", ::Test::FixtureDir("app"), "--scene", "Quitter", "--seconds", "2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QuitWitness::quits, 1);
    EXPECT_NE(run.err.find("scene loaded Quitter"), std::string::npos);
}

TEST(Application, FaultsEndWithStatusTwoAndOneMessage) {
    const std::string script = testing::TempDir() + "/bad-script.json";
    // The entry has a time and nothing else, which makes it the faulty entry 0 that the message
    // must name.
    std::ofstream(script) << "[{\"t\": 1}]";
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--content-dir", ::Test::FixtureDir("app"), "--scene", "Missing"}, "Missing.json"},
        {{"--headless", "--content-dir", ::Test::FixtureDir("app"), "--scene", "Quitter", "--input-script", script},
         "bad-script.json: entry 0"},
        {{"--headless", "--log-level", "chatty"}, "--log-level"},
        {{"--headless", "--remote-config", testing::TempDir() + "/no-such-remote.json"}, "no-such-remote.json"},
    };
    for (const Case& c : cases) {
        const RunResult run = RunProgram(c.args);
        EXPECT_EQ(run.status, 2) << c.expected;
        // Status 2 is the same for all these faults, so the text is what shows that the intended
        // one was found.
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    }
}

TEST(Application, WithoutADisplayItSaysHowToRunAndEndsWithStatusTwo) {
    const char* display = std::getenv("DISPLAY");
    // Copied because the pointer from getenv may no longer be valid after unsetenv.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    QuitWitness::quits = 0;
    const RunResult run = RunProgram({"--content-dir", ::Test::FixtureDir("app"), "--scene", "Quitter", "--frames", "3"});
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "volleyrun: no display found; run it under a virtual display (xvfb-run -a ./play) or without "
                       "a window (--headless)\n");
    EXPECT_EQ(QuitWitness::quits, 0) << "nothing ran";
}

// Thirty frames without a limit take at least as long as the clock says thirty frames last.
TEST(Application, AHeadlessRunWithALimitOfItsOwnIsNotPaced) {
    Engine::AppOptions none, seconds, frames, levels;
    seconds.seconds = 5;
    frames.frames = 10;
    levels.levels = 2;
    EXPECT_TRUE(Engine::HeadlessAtRealTime(none));
    // Any one of the three limits is enough to turn pacing off.
    for (const Engine::AppOptions* limited : {&seconds, &frames, &levels}) EXPECT_FALSE(Engine::HeadlessAtRealTime(*limited));
}

TEST(Application, AHeadlessRunWithoutALimitKeepsToRealTime) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const RunResult paced =
        RunProgram({"--headless", "--content-dir", ::Test::FixtureDir("app"), "--scene", "QuitAfterFrames"});
    const double pacedSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_EQ(paced.status, 0) << paced.err;
    // Thirty frames have 29 intervals between them, so a run paced at 60 frames a second lasts at
    // least about 0.48 s.
    EXPECT_GE(pacedSeconds, 29.0 / 60);
}

TEST(Application, ASecondSignalEndsAProgramThatIsStuck) {
    std::string content = ::Test::FixtureDir("app");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::alarm(20);
        // Set after the fork, so it changes the child's copy only.
        StuckInUpdate::signalPipe = fds[1];
        char* argv[] = {const_cast<char*>("volleyrun"), const_cast<char*>("--headless"),
                        const_cast<char*>("--content-dir"), content.data(),
                        const_cast<char*>("--scene"), const_cast<char*>("Stuck"),
                        const_cast<char*>("--log-level"), const_cast<char*>("none")};
        // Keeps the child from returning into the test runner and running the remaining tests a
        // second time.
        std::_Exit(Engine::Main(8, argv));
    }
    ::close(fds[1]);
    char got = 0;
    // Waits for the child's byte. The parent has closed its own write end, so if the child dies
    // early the read ends with 0 instead of waiting for ever.
    const bool reached = ::read(fds[0], &got, 1) == 1;
    ::close(fds[0]);
    // Collects the dead child here, because the assertion below leaves the test.
    if (!reached) ::waitpid(child, nullptr, 0);
    // The signals go out only once the child is known to be inside its update.
    ASSERT_TRUE(reached) << "the child never reached its update";
    ::kill(child, SIGTERM);
    ::usleep(100000);
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the second SIGTERM had not ended the child, its 20 s alarm would have, also by a signal,
    // so the signal's number has to be checked too.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM) << "not ended by the alarm of a program that stayed stuck";
}

}  // namespace
