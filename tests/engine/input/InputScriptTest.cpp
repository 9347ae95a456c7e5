/*
 * Checks how JSON input scripts are parsed and then played back through the engine's input. The
 * first two tests call ParseInputScript alone, one on a valid script and one on a table of bad
 * ones. The others hand the parsed events to a ScriptedInput module in a test harness, step
 * frames, and read the outcome from Input, from a logging component or from an exception. Time
 * passes only through Step, so a script's times are reached by stepping often enough.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::Input;
using Engine::InputScriptError;
using Engine::ParseInputScript;

namespace {

// The entries are written at times 3, 1.5, 2, 2.5 and 5, so the indices below follow the sorted
// order: the key written first ends up at index 3.
TEST(InputScript, ReadsEveryFormAndSortsByTime) {
    auto events = ParseInputScript(R"([
        {"t": 3, "key": "S"},
        {"t": 1.5, "tap": [540, 1500]},
        {"t": 2, "drag": {"from": [540, 1500], "to": [800, 1500], "seconds": 0.5}},
        {"t": 2.5, "tap": {"text": "TAP TO PLAY"}},
        {"t": 5, "tap": {"path": "UIScene/CompletedScreen/Claim"}}
    ])",
                                   "script.json");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_DOUBLE_EQ(events[0].time, 1.5);
    EXPECT_EQ(events[1].kind, Engine::ScriptEvent::Kind::Drag);
    EXPECT_FLOAT_EQ(events[1].to.x, 800);
    EXPECT_EQ(events[2].from.text, "TAP TO PLAY");
    EXPECT_EQ(events[3].key, Engine::Key::S);
    EXPECT_EQ(events[4].from.path, "UIScene/CompletedScreen/Claim");
}

TEST(InputScript, FaultsNameTheFileAndTheEntry) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{", "malformed JSON"},
        {R"({"t": 1})", "must be a JSON list"},
        {R"([{"tap": [1, 2]}])", "entry 0: needs \"t\""},
        {R"([{"t": 1, "tap": [1]}])", "entry 0: tap must be"},
        {R"([{"t": 1, "key": "Hyper"}])", "unknown key 'Hyper'"},
        {R"([{"t": 0, "tap": [1, 2]}, {"t": 1, "jump": true}])", "entry 1: needs one of"},
        {R"([{"t": 1e999, "tap": [1, 2]}])", "malformed JSON"},
        {R"([{"t": 1, "drag": {"from": [1, 2], "to": [3, 4], "seconds": "0.5"}}])", "entry 0: drag \"seconds\""},
        {R"([{"t": 1, "drag": {"from": [1, 2], "to": [3, 4], "seconds": -1}}])", "entry 0: drag \"seconds\""},
    };
    // Each text has to throw. If parsing returns, ADD_FAILURE records it and the loop goes on, so
    // one accepted case does not hide the rest. An exception of another type would leave the test.
    for (const Case& c : cases) {
        try {
            ParseInputScript(c.text, "bad.json");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// Sums what a finger did over the frames the script ran.
struct FingerLog : Engine::Component {
    VR_COMPONENT(FingerLog)
public:
    float movedX = 0;
    int downs = 0, ups = 0;
    void Update() override {
        // Deltas are added up over every pointer in every frame, so a second finger or a jump back
        // to the start would show in movedX.
        for (const auto& p : Input::pointers()) {
            movedX += p.delta.x;
            if (p.phase == Engine::PointerPhase::Began) ++downs;
            if (p.phase == Engine::PointerPhase::Ended) ++ups;
        }
    }
};

TEST(InputScript, DragMovesOneFingerByTheWholeDistanceThenLiftsIt) {
    ::Test::Harness h;
    // The log only counts frames in which its Update runs, so it is attached before the first
    // Step.
    auto* log = Engine::GameObject::Create()->AddComponent<FingerLog>();
    h.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(ParseInputScript(
        R"([{"t": 0.1, "drag": {"from": [540, 1500], "to": [800, 1500], "seconds": 0.5}}])", "drag.json")));
    // The drag starts at 0.1 s and takes 0.5 s, so the frames must run past 0.6 s for the lift to
    // be counted.
    for (int i = 0; i < 60; ++i) {
        h.Step();
    }
    // From x 540 to x 800 is 260, however the frames divide the drag.
    EXPECT_NEAR(log->movedX, 260.0f, 1e-3f);
    EXPECT_EQ(log->downs, 1);
    EXPECT_EQ(log->ups, 1);
}

TEST(InputScript, KeyIsDownForOneFrame) {
    ::Test::Harness h;
    h.runtime().AddModule(
        std::make_unique<Engine::ScriptedInput>(ParseInputScript(R"([{"t": 0.05, "key": "D"}])", "k.json")));
    int downFrames = 0;
    for (int i = 0; i < 10; ++i) {
        h.Step();
        // Sampled after each step, so a press reported in two frames would count as 2.
        downFrames += Input::GetKeyDown(Engine::Key::D) ? 1 : 0;
    }
    EXPECT_EQ(downFrames, 1);
    EXPECT_FALSE(Input::GetKey(Engine::Key::D));
}

TEST(InputScript, NamingAnAbsentObjectStopsTheRun) {
    ::Test::Harness h;
    h.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(
        ParseInputScript(R"([{"t": 0, "tap": {"path": "Nowhere/Button"}}])", "p.json")));
    try {
        h.Step();
        FAIL() << "the tap was fed";
    } catch (const InputScriptError& e) {
        // The message has to carry the path, since that is what tells a script's writer which
        // entry to correct.
        EXPECT_NE(std::string(e.what()).find("Nowhere/Button"), std::string::npos);
    }
}

TEST(InputScript, PathNamesAnObjectThatALocatorPlaces) {
    ::Test::Harness h;
    auto* parent = Engine::GameObject::Create("Panel");
    auto* button = Engine::GameObject::Create("Claim");
    button->transform()->SetParent(parent->transform());
    Engine::GameObject* located = nullptr;
    // The locator captures local variables by reference, so it has to be removed before this test
    // returns. It records which object the path was resolved to and answers with a fixed position.
    const int id = Engine::AddElementLocator([&](const Engine::ScriptTarget&, Engine::GameObject* g) {
        located = g;
        return std::optional<Engine::Vec2>(Engine::Vec2{10, 20});
    });
    h.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(
        ParseInputScript(R"([{"t": 0, "tap": {"path": "Panel/Claim"}}])", "p.json")));
    h.Step();
    Engine::RemoveElementLocator(id);
    EXPECT_EQ(located, button);
    // Stops the test here when no pointer exists, because the next line reads the first one.
    ASSERT_EQ(Input::pointerCount(), 1);
    EXPECT_FLOAT_EQ(Input::pointers()[0].position.y, 20);
}

}  // namespace
