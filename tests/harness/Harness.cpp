/*
 * Drives a headless engine for tests, frame by frame, and keeps what it logs. The constructor
 * resets input and screen, starts listening to the log and then builds the runtime. The destructor
 * ends the runtime, drops the listener and turns the collected errors into test failures.
 */
#include "tests/harness/Harness.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace Test {

std::string FixtureDir(const std::string& name) { return std::string(VR_FIXTURE_DIR) + "/" + name; }

Harness::Harness(const std::string& contentDir, uint64_t seed, const std::string& dataDir, Frames frames) {
    Engine::RuntimeOptions options;
    options.seed = seed;
    options.contentDir = contentDir;
    options.dataDir = dataDir;
    options.headless = true;
    options.recordHeadlessFrames = frames == Frames::Recorded;
    Engine::Log::SetLevel(Engine::LogType::Warning);
    // Added before the runtime is built, so errors logged during start-up are collected too. It
    // captures `this`, so it must be removed before the harness is gone.
    m_Listener = Engine::Log::AddListener([this](const std::string& c, const std::string& t, Engine::LogType type) {
        m_Log.push_back({c, t, type});
        if (type == Engine::LogType::Error || type == Engine::LogType::Exception) m_Errors.push_back({c, t, type});
    });
    Engine::Input::Reset();
    Engine::Screen::Reset();
    m_Runtime = std::make_unique<Engine::Runtime>(options);
}

Harness::~Harness() {
    // The runtime ends while the listener is still in place, so errors logged during shutdown
    // count as well.
    m_Runtime.reset();
    Engine::Log::RemoveListener(m_Listener);
    FailOnUnexpectedErrors();
}

void Harness::FailOnUnexpectedErrors() const {
    if (m_ErrorsExpected) return;
    for (const LogLine& line : m_Errors)
        ADD_FAILURE() << (line.type == Engine::LogType::Exception ? "unexpected exception: " : "unexpected error: ")
                      << line.condition << "\n" << line.stackTrace;
}

void Harness::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
        Engine::Input::NewFrame();
        m_Runtime->Frame(delta);
    }
}

void Harness::StepSeconds(double seconds) {
    // The small margin absorbs rounding: 60 steps of 1/60 may add up to just under 1 second, and
    // would otherwise be followed by a 61st.
    const double end = Engine::Time::unscaledTimeAsDouble() + seconds - 1e-9;
    while (Engine::Time::unscaledTimeAsDouble() < end) Step();
}

// Matches the whole message, not a part of it.
bool Harness::Logged(const std::string& condition) const {
    return std::any_of(m_Log.begin(), m_Log.end(), [&](const LogLine& l) { return l.condition == condition; });
}

}  // namespace Test
