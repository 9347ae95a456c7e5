/*
 * Records input while it is played, replays the recording and compares what a component saw on
 * each frame of both runs. Watch runs one feed module, optionally with a recorder, for a fixed
 * number of frames and returns the log of Seen. The recording is read from a temporary file only
 * after Watch has returned, when the runtime has quit.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "tests/harness/Harness.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using Engine::Input;
using Engine::Vec2;

namespace {

// A person's hand on the raw input, frame by frame: a drag that pauses and jitters, a plain tap,
// a key and a finger still down at the end.
class Hand final : public Engine::Module {
public:
    void PollInput() override {
        // The counter is raised before the switch, so the first poll is frame 1. Frames without a
        // case send nothing, which gives the pauses within the drag.
        switch (++m_Frame) {
        case 3: Input::PointerDown(1, {100, 200}); break;
        case 4: Input::PointerMove(1, {130.5f, 201}); break;
        case 5: Input::SetKey(Engine::Key::S, true); break;
        case 6: Input::PointerMove(1, {131.25f, 199}); Input::SetKey(Engine::Key::S, false); break;
        case 8: Input::PointerUp(1, {160, 199}); break;
        case 12: Input::PointerDown(3, {700, 1500}); break;
        case 13: Input::PointerUp(3, {700, 1500}); break;
        // This pointer is never released, so the recording has to cope with a gesture that is
        // still open when the run ends.
        case 15: Input::PointerDown(4, {10, 10}); break;
        case 17: Input::PointerMove(4, {40, 10}); break;
        default: break;
        }
    }

private:
    int m_Frame = 0;
};

// What the game saw of the input on each frame, pointer ids aside.
struct Seen final : Engine::Component {
    VR_COMPONENT(Seen)
public:
    std::vector<std::string> frames;
    void Update() override {
        std::ostringstream line;
        for (const auto& p : Input::pointers())
            line << int(p.phase) << "@" << p.position.x << "," << p.position.y << "+" << p.delta.x << "," << p.delta.y << " ";
        if (Input::GetKeyDown(Engine::Key::S)) line << "S";
        // A line is added even when it is empty, so the index in the list stays equal to the
        // frame.
        frames.push_back(line.str());
    }
};

// Has to stay above 17, the last frame on which Hand acts.
constexpr int kFrames = 20;

std::vector<std::string> Watch(std::unique_ptr<Engine::Module> feed, Engine::InputRecorder* recorder = nullptr) {
    ::Test::Harness h;
    auto* seen = Engine::GameObject::Create()->AddComponent<Seen>();
    h.runtime().AddModule(std::move(feed));
    // Takes ownership of the raw pointer, so callers pass a freshly allocated recorder and must
    // not delete it or use it after Watch returns.
    if (recorder) h.runtime().AddModule(std::unique_ptr<Engine::Module>(recorder));
    h.Step(kFrames);
    h.runtime().Quit();
    // The harness is still alive here, so seen is valid; the returned list is a copy that outlives
    // it.
    return seen->frames;
}

TEST(InputRecorder, WhatAHandPlayedReplaysFrameForFrame) {
    const std::string file = ::testing::TempDir() + "recorded-input.json";
    const auto played = Watch(std::make_unique<Hand>(), new Engine::InputRecorder(file));
    const auto events = Engine::LoadInputScript(file);
    // Deleted before the checks, so a failing assertion leaves no file behind.
    std::remove(file.c_str());
    const auto replayed = Watch(std::make_unique<Engine::ScriptedInput>(events));
    EXPECT_EQ(replayed, played);
    // The four events are the long drag, the S key, the tap and the finger still down at the end.
    // The key is second because it was pressed on frame 5, after the drag began on frame 3.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].kind, Engine::ScriptEvent::Kind::Key);
    EXPECT_EQ(events[2].kind, Engine::ScriptEvent::Kind::Tap);
}

TEST(InputRecorder, AScriptRecordedIsTheSameScriptAgain) {
    // The drag lasts from 0.1 to 0.2 s and the tap falls at 0.15 s, so two pointers overlap in the
    // recording.
    const auto script = Engine::ParseInputScript(R"([
        {"t": 0.1, "drag": {"from": [540, 1500], "to": [800, 1500], "seconds": 0.1}},
        {"t": 0.15, "tap": [20, 30]}
    ])", "script.json");
    const std::string file = ::testing::TempDir() + "recorded-script.json";
    auto* recorder = new Engine::InputRecorder(file);
    const auto played = Watch(std::make_unique<Engine::ScriptedInput>(script), recorder);
    const auto events = Engine::LoadInputScript(file);
    std::remove(file.c_str());
    // The comparison is of the frames seen, not of the events, so the recording may word the same
    // input differently.
    EXPECT_EQ(Watch(std::make_unique<Engine::ScriptedInput>(events)), played);
}

// The player's break: Esc is the program's pause, and a replay of the game goes on through it.
TEST(InputRecorder, LeavesOutThePauseKey) {
    const auto script = Engine::ParseInputScript(R"([{"t": 0.05, "key": "Escape"}, {"t": 0.1, "key": "S"}])",
                                                 "keys.json");
    const std::string file = ::testing::TempDir() + "recorded-keys.json";
    Watch(std::make_unique<Engine::ScriptedInput>(script), new Engine::InputRecorder(file));
    const auto events = Engine::LoadInputScript(file);
    std::remove(file.c_str());
    // Both keys were played, but only S is in the file.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, Engine::Key::S);
}

TEST(InputRecorder, RecordedDragsParseBackAndBadPathsAreNamed) {
    // The path holds the points after "from", so two entries give a size of 2. Writing and parsing
    // it again has to return the same points.
    const auto events = Engine::ParseInputScript(R"([{"t": 1, "drag": {"from": [1, 2], "path": [[3, 4], [5, 6]]}}])", "p.json");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].path.size(), 2u);
    EXPECT_EQ(Engine::ParseInputScript(Engine::WriteInputScript(events), "again.json")[0].path, events[0].path);
    // One path is empty and the other has a point with a single coordinate.
    for (const char* bad : {R"([{"t": 1, "drag": {"from": [1, 2], "path": []}}])",
                            R"([{"t": 1, "drag": {"from": [1, 2], "path": [[3]]}}])"}) {
        try {
            Engine::ParseInputScript(bad, "bad.json");
            ADD_FAILURE() << bad << " was accepted";
        } catch (const Engine::InputScriptError& e) {
            // The message has to name the source, the index of the entry and the kind of event, so
            // that the faulty line of a script can be found.
            EXPECT_NE(std::string(e.what()).find("bad.json: entry 0: drag"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("path"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
