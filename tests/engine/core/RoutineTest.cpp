/*
 * Covers coroutines run by a component: when they start, how the different waits end, how nested
 * routines pass on control and failures, and what stops them. Most tests start a routine on a
 * Host, step the harness frame by frame and look at counters or a trace the routine writes.
 * Routines run up to their first wait inside StartRoutine, so the expected counts include that
 * first stretch.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <stdexcept>

using Engine::GameObject;
using Engine::Routine;
namespace Wait = Engine::Wait;

namespace {

struct Marker : Engine::Component {
    VR_COMPONENT(Marker)
public:
    std::vector<std::string>* order = nullptr;
    void LateUpdate() override { order->push_back("LateUpdate"); }
};

struct Host : Engine::Component {
    VR_COMPONENT(Host)
};

Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }

// Leaves the frame number in mark, so a caller can tell both that the wait ended, by a value other
// than 0, and in which frame.
Routine WaitThenMark(double seconds, int& mark) {
    co_await Wait::Seconds(seconds);
    mark = static_cast<int>(Engine::Time::frameCount());
}

TEST(Routine, RunsAtOnceUpToItsFirstWait) {
    ::Test::Harness h;
    int steps = 0;
    // The counter comes in as a parameter, as a coroutine keeps its parameters in its own frame
    // but not what a lambda captured.
    auto body = [](int& s) -> Routine {
        ++s;
        co_await Wait::NextFrame();
        ++s;
    };
    MakeHost()->StartRoutine(body(steps));
    EXPECT_EQ(steps, 1);
    h.Step();
    EXPECT_EQ(steps, 2);
}

TEST(Routine, TimedWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        double realSeconds;
        // The wait is for 1 s of scaled time. At scale 0.5, 1.9 real seconds make 0.95 and fall
        // short, 2.05 make 1.025 and suffice, and at scale 0 no time passes at all.
        bool done;
    } cases[] = {{1.0f, 1.0, true}, {0.5f, 1.9, false}, {0.5f, 2.05, true}, {0.0f, 10.0, false}};
    for (const Case& c : cases) {
        ::Test::Harness h;
        Engine::Time::SetTimeScale(c.scale);
        int mark = 0;
        MakeHost()->StartRoutine(WaitThenMark(1.0, mark));
        h.StepSeconds(c.realSeconds);
        EXPECT_EQ(mark != 0, c.done) << "scale " << c.scale << " after " << c.realSeconds << " s";
    }
}

TEST(Routine, WaitEndsInTheFirstFrameAtOrPastItsTime) {
    ::Test::Harness h;
    int mark = 0;
    MakeHost()->StartRoutine(WaitThenMark(0.5, mark));
    h.Step(30);
    // Thirty frames of 1/60 s make exactly 0.5 s, so the wait must end in frame 30 and not one
    // later.
    EXPECT_EQ(mark, 30);
}

TEST(Routine, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    ::Test::Harness h;
    std::vector<std::string> trace;
    auto inner = [](std::vector<std::string>& t) -> Routine {
        t.push_back("inner start");
        co_await Wait::NextFrame();
        t.push_back("inner end");
    };
    auto outer = [inner](std::vector<std::string>& t) -> Routine {
        t.push_back("outer start");
        // The inner routine starts within this same call, and its end, a frame later, lets the
        // outer one go on.
        co_await inner(t);
        t.push_back("outer end");
    };
    MakeHost()->StartRoutine(outer(trace));
    h.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Routine, NestedFailureReachesTheAwaiter) {
    ::Test::Harness h;
    bool caught = false;
    auto failing = []() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("inner failed");
    };
    auto outer = [failing](bool& c) -> Routine {
        try {
            // The exception is thrown a frame after the start, yet surfaces at this co_await,
            // where an ordinary catch can take it.
            co_await failing();
        } catch (const std::runtime_error&) {
            c = true;
        }
    };
    MakeHost()->StartRoutine(outer(caught));
    h.Step(2);
    EXPECT_TRUE(caught);
}

TEST(Routine, StopsWithoutRunningTheRest) {
    struct Case {
        const char* how;
    } cases[] = {{"handle"}, {"deactivate"}, {"destroy"}};
    for (const Case& c : cases) {
        ::Test::Harness h;
        int after = 0;
        auto body = [](int& a) -> Routine {
            co_await Wait::NextFrame();
            ++a;
        };
        Host* host = MakeHost();
        auto handle = host->StartRoutine(body(after));
        const std::string how = c.how;
        if (how == "handle") host->StopRoutine(handle);
        if (how == "deactivate") host->gameObject()->SetActive(false);
        if (how == "destroy") Engine::Destroy(host->gameObject());
        h.Step(3);
        // Switching the host back on must not revive a routine that the deactivation stopped. The
        // destroyed host is left alone here, as it is gone after the steps above.
        if (how == "deactivate") host->gameObject()->SetActive(true);
        h.Step(3);
        EXPECT_EQ(after, 0) << how;
    }
}

TEST(Routine, WaitUntilIsTestedAtOnceThenOncePerFrame) {
    ::Test::Harness h;
    int tests = 0;
    bool open = false;
    bool passed = false;
    auto body = [](int& t, bool& o, bool& p) -> Routine {
        co_await Wait::Until([&] {
            ++t;
            return o;
        });
        p = true;
    };
    MakeHost()->StartRoutine(body(tests, open, passed));
    EXPECT_EQ(tests, 1);
    h.Step(2);
    // One test at the start and one in each of the two frames make three.
    EXPECT_EQ(tests, 3);
    open = true;
    h.Step();
    EXPECT_TRUE(passed);

    bool immediate = false;
    auto instant = [](bool& p) -> Routine {
        co_await Wait::Until([] { return true; });
        p = true;
    };
    // A condition that already holds costs no frame: the routine finishes before StartRoutine
    // returns.
    MakeHost()->StartRoutine(instant(immediate));
    EXPECT_TRUE(immediate);
}

TEST(Routine, EndOfFrameAndFixedStepWaits) {
    ::Test::Harness h;
    std::vector<std::string> order;
    auto* marker = GameObject::Create("M")->AddComponent<Marker>();
    // Must be set before the first frame, because LateUpdate writes through this pointer without a
    // check.
    marker->order = &order;
    auto body = [](std::vector<std::string>& o) -> Routine {
        co_await Wait::EndOfFrame();
        o.push_back("EndOfFrame");
        co_await Wait::FixedStep();
        o.push_back("FixedStep");
    };
    h.Step();
    // The first frame gets the marker started, and its entry is dropped so that the order below
    // begins with the frame under test.
    order.clear();
    marker->StartRoutine(body(order));
    h.Step();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "LateUpdate");
    EXPECT_EQ(order[1], "EndOfFrame");
    // Fixed steps come about 50 times a second, so a single frame of 1/60 s may hold none. Two
    // more frames make room for one.
    h.Step(2);
    EXPECT_NE(std::find(order.begin(), order.end(), "FixedStep"), order.end());
}

TEST(Routine, RoutineStartedByARoutineRunsInItsOwnRight) {
    ::Test::Harness h;
    Host* host = MakeHost();
    int childSteps = 0;
    auto child = [](int& s) -> Routine {
        for (;;) {
            ++s;
            co_await Wait::NextFrame();
        }
    };
    auto parent = [child](Host* hst, int& s) -> Routine {
        hst->StartRoutine(child(s));
        co_return;
    };
    host->StartRoutine(parent(host, childSteps));
    h.Step(2);
    // The parent ends straight away, but the child goes on: one step at its start and one in each
    // of two frames.
    EXPECT_EQ(childSteps, 3);
}

}  // namespace
