#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <chrono>
#include <fstream>

namespace {

// Moves by a random step every frame: its end position depends on every draw of the run.
struct RandomWalker : Engine::Component {
    VR_COMPONENT(RandomWalker)
public:
    float m_Step = 1;
    void Reflect(Engine::Reflector& r) override { r.Field("m_Step", m_Step); }
    void Update() override {
        const Engine::Vec3 step{Engine::Random::Range(-m_Step, m_Step), 0, Engine::Random::Range(-m_Step, m_Step)};
        transform()->SetPosition(transform()->position() + step);
    }
};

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
        if (--m_Frames <= 0) Engine::Runtime::Get().RequestQuit();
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
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = Engine::Main(static_cast<int>(argv.size()), argv.data());
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

std::vector<std::string> WalkArgs(const char* seed) {
    return {"--headless", "--content-dir", ::Test::FixtureDir("app"), "--scene", "RandomWalk", "--frames", "120",
            "--seed", seed, "--state-hash", "--log-level", "none"};
}

}  // namespace

VR_REGISTER_COMPONENT(RandomWalker);
VR_REGISTER_COMPONENT(QuitWitness);
VR_REGISTER_COMPONENT(FrameQuitter);

namespace {

TEST(Application, SameSeedEndsInTheSameStateAndAnotherSeedDoesNot) {
    const RunResult first = RunProgram(WalkArgs("5"));
    const RunResult second = RunProgram(WalkArgs("5"));
    const RunResult other = RunProgram(WalkArgs("6"));
    ASSERT_EQ(first.status, 0) << first.err;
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
    };
    for (const Case& c : cases) {
        const RunResult run = RunProgram(c.args);
        EXPECT_EQ(run.status, 2) << c.expected;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    }
}

TEST(Application, WithoutADisplayItSaysHowToRunAndEndsWithStatusTwo) {
    const char* display = std::getenv("DISPLAY");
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
TEST(Application, AHeadlessRunWithoutALimitKeepsToRealTime) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const RunResult paced =
        RunProgram({"--headless", "--content-dir", ::Test::FixtureDir("app"), "--scene", "QuitAfterFrames"});
    const double pacedSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_EQ(paced.status, 0) << paced.err;
    EXPECT_GE(pacedSeconds, 29.0 / 60);
}

}  // namespace
