#pragma once
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include <memory>
#include <string>
#include <vector>

namespace Test {

// tests/fixtures/<name>
std::string FixtureDir(const std::string& name);

struct LogLine {
    std::string condition;
    std::string stackTrace;
    Engine::LogType type;
};

// A headless engine over a content folder, stepped by whole frames of fixed time.
class Harness {
public:
    // Recorded: the null backend keeps each frame for the test to read. Skipped: no frame is built, as
    // in the program's own headless runs; for runs that look at no picture.
    enum class Frames { Recorded, Skipped };

    // `dataDir` is the persistent-data folder; without one nothing is saved.
    explicit Harness(const std::string& contentDir = FixtureDir("engine"), uint64_t seed = 1,
                     const std::string& dataDir = {}, Frames frames = Frames::Recorded);
    ~Harness();

    Engine::Runtime& runtime() { return *m_Runtime; }
    static constexpr float kFrame = 1.0f / 60.0f;
    void Step(int frames = 1, float delta = kFrame);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);

    const std::vector<LogLine>& log() const { return m_Log; }
    bool Logged(const std::string& condition) const;
    void ClearLog() { m_Log.clear(); }
    // Error and exception lines fail the test when the harness ends (hooks catch what they throw, so a
    // fault would otherwise pass unseen), unless the test says it provokes them.
    void ExpectErrors() { m_ErrorsExpected = true; }

private:
    void FailOnUnexpectedErrors() const;

    std::unique_ptr<Engine::Runtime> m_Runtime;
    std::vector<LogLine> m_Log;
    std::vector<LogLine> m_Errors;
    bool m_ErrorsExpected = false;
    int m_Listener = 0;
};

}  // namespace Test
