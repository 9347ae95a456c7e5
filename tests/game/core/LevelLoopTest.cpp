/*
 * Runs the level loop as a coroutine over state assets from the core fixture and checks the order
 * and timing of the events it raises. LoopDriver is the host: the loop asks it for readiness,
 * level index and current state, and writes the next state back. The Loop fixture subscribes one
 * NamedEar per event name, and each ear records frame, both clocks and level index in the driver.
 * The tests start the loop, step a number of frames and read those records.
 */
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/LevelLoopRunner.h"
#include "game/core/LevelLoopStateDB.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Corvane::Core::LevelLoop::LevelLoopHost;
using Corvane::Core::LevelLoop::LevelLoopRunner;
using Corvane::Core::LevelLoop::State;
// Components have a State of their own, so the test's components name this one apart.
using LoopState = Corvane::Core::LevelLoop::State;
using Corvane::LevelLoop::LevelLoopStateDB;
using Corvane::Managers::EventManager;
using Corvane::Managers::EventPayload;

namespace LoopTest {

struct LoopDriver;
// LoopTestAction is created as an asset and has no link to the driver, so it reaches it through
// this pointer. The fixture must set it before an action runs and clears it afterwards.
LoopDriver* g_Driver = nullptr;

// Drives the loop the way the game manager does, and records what it hears.
struct LoopDriver : Engine::Component, LevelLoopHost {
    VR_COMPONENT(LoopDriver)
public:
    struct Heard {
        std::string name;
        uint64_t frame;
        double time;
        double unscaledTime;
        // Empty when the event came without a payload or without an int under this key.
        std::optional<int> levelIndex;
    };

    bool IsLoopReady() const override { return ready; }
    int32_t LevelIndex() const override { return index; }
    LoopState* CurrentLevelState() const override { return current.Get(); }
    void SetCurrentLevelState(LoopState* state) override { current = state; }

    void Record(const std::string& name, const EventPayload* params) {
        heard.push_back({name, Engine::Time::frameCount(), Engine::Time::timeAsDouble(),
                         Engine::Time::unscaledTimeAsDouble(), params ? params->Get<int>("levelindex") : std::nullopt});
    }

    // Gives the first record of that name, or null. The pointer is into heard, so it holds until
    // another event is recorded.
    const Heard* Find(const std::string& name) const {
        for (const auto& h : heard)
            if (h.name == name) return &h;
        return nullptr;
    }

    bool ready = true;
    int32_t index = 0;
    Engine::Ref<LoopState> current;
    std::vector<Heard> heard;
    // Frame numbers in the order in which the actions began; a state without an action adds none.
    std::vector<uint64_t> actionStarts;
};

// Waits m_Frames frames, then adds m_IndexStep to the driver's level index.
class LoopTestAction : public Corvane::Core::LevelLoop::StateAction {
    VR_ASSET(LoopTestAction)
public:
    void Reflect(Engine::Reflector& r) override {
        r.Field("m_Frames", m_Frames);
        r.Field("m_IndexStep", m_IndexStep);
    }
    // The start is noted at once, but the index changes after the waiting is over, so an event
    // raised before that still carries the old index.
    Engine::Routine Action() override {
        g_Driver->actionStarts.push_back(Engine::Time::frameCount());
        for (int i = 0; i < m_Frames; ++i) co_await Engine::Wait::NextFrame();
        g_Driver->index += m_IndexStep;
    }
    void Reset() override { ++resets; }
    int32_t m_Frames = 0;
    int32_t m_IndexStep = 0;
    int resets = 0;
};
VR_REGISTER_ASSET(LoopTestAction);

// Serves both as the list of names to subscribe to and as the order expected from one walk of the
// ring.
const std::vector<std::string> kEvents{"ClearStart", "ClearEnd", "SetupStart", "SetupEnd",
                                       "NextStart",  "NextEnd",  "EmptyStart", "EmptyEnd"};

// Listeners are not told the event's name, so each name gets a listener of its own.
struct NamedEar {
    std::string name;
    LoopDriver* driver;
    void OnEvent(const EventPayload* params) { driver->Record(name, params); }
};

class Loop : public testing::Test {
protected:
    void SetUp() override {
        h.ExpectErrors();  // the ring holds a state without action, which reports itself
        Engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        driver = Engine::GameObject::Create("GameManager")->AddComponent<LoopDriver>();
        g_Driver = driver;
        for (const auto& n : kEvents) ears.push_back(NamedEar{n, driver});
        // A second loop, because the listeners keep the address of their ear and push_back could
        // still move the ears while the first one runs.
        for (auto& ear : ears) EventManager::StartListening(ear.name, {&ear, &NamedEar::OnEvent});
        // The walk begins at the first state in the database's list.
        driver->current = LevelLoopStateDB::Instance()->m_Items.at(0).Get();
    }
    void TearDown() override { g_Driver = nullptr; }
    // Starts the loop on the driver and advances the given number of frames; it returns after
    // those even if the loop is still going.
    void RunLoop(int frames) {
        driver->StartRoutine(LevelLoopRunner::Run(*driver));
        h.Step(frames);
    }
    std::vector<std::string> HeardNames() const {
        std::vector<std::string> out;
        for (const auto& e : driver->heard) out.push_back(e.name);
        return out;
    }

    ::Test::Harness h{::Test::FixtureDir("core")};
    LoopDriver* driver = nullptr;
    std::vector<NamedEar> ears;
};

TEST_F(Loop, WalksTheRingAndStopsAtAStateWithoutSuccessor) {
    RunLoop(120);
    EXPECT_EQ(HeardNames(), kEvents);
    // The loop stores the missing successor in the host too, so a null current state marks its
    // end.
    EXPECT_EQ(driver->current.Get(), nullptr);
    EXPECT_TRUE(h.Logged("[Empty] Action Can Not Be Null"));
    EXPECT_TRUE(h.Logged("[Empty] No Next State, the level loop stops"));
}

TEST_F(Loop, ZeroOrNegativeStartDelayStartsInTheFrameOfThePreviousEnd) {
    RunLoop(120);
    ASSERT_EQ(driver->heard.size(), kEvents.size());
    EXPECT_EQ(driver->Find("ClearStart")->frame, driver->Find("ClearEnd")->frame);
    EXPECT_EQ(driver->Find("NextStart")->frame, driver->Find("SetupEnd")->frame);
    // Clear, Setup and Next are the first three actions, so position 2 belongs to Next. It must
    // begin in the frame of its start event.
    EXPECT_EQ(driver->actionStarts.at(2), driver->Find("NextStart")->frame);
    EXPECT_EQ(driver->Find("EmptyStart")->frame, driver->Find("NextEnd")->frame);
}

TEST_F(Loop, StartDelayIsMeasuredInScaledGameTime) {
    // At half speed a delay of 0.5 s in game time takes 1 s of unscaled time, which tells the two
    // clocks apart.
    Engine::Time::SetTimeScale(0.5f);
    RunLoop(200);
    const auto* clearEnd = driver->Find("ClearEnd");
    const auto* setupStart = driver->Find("SetupStart");
    ASSERT_TRUE(clearEnd && setupStart);
    EXPECT_NEAR(setupStart->time - clearEnd->time, 0.5, 1.0 / 60);
    EXPECT_NEAR(setupStart->unscaledTime - clearEnd->unscaledTime, 1.0, 2.0 / 60);
    // The delay may end up to a frame late but not early, apart from rounding.
    EXPECT_GE(setupStart->time - clearEnd->time, 0.5 - 1e-6);
}

TEST_F(Loop, EndPayloadIsReadAfterTheAction) {
    RunLoop(120);
    EXPECT_EQ(driver->Find("NextStart")->levelIndex, 0);
    // The action of Next adds 1 to the index, so its start event carries 0 and its end event 1.
    EXPECT_EQ(driver->Find("NextEnd")->levelIndex, 1);
    EXPECT_EQ(driver->Find("EmptyStart")->levelIndex, 1);
    // One frame and 0.25 s, about 0.267 s together, lie between the two events, give or take a
    // frame.
    EXPECT_NEAR(driver->Find("NextEnd")->time - driver->Find("NextStart")->time, 1.0 / 60 + 0.25, 1.0 / 60);
}

TEST_F(Loop, StateWithoutActionEndsAfterOneFrame) {
    RunLoop(120);
    EXPECT_EQ(driver->Find("EmptyEnd")->frame, driver->Find("EmptyStart")->frame + 1);
}

TEST_F(Loop, ClearedReadyFlagStopsBeforeTheNextState) {
    // Cleared before the loop starts, so not even the first event may be raised, and the current
    // state stays where it was.
    driver->ready = false;
    RunLoop(5);
    EXPECT_TRUE(driver->heard.empty());
    EXPECT_NE(driver->current.Get(), nullptr);
}

TEST_F(Loop, NextStateIsReadAfterTheActionRan) {
    // Rewrite the link while "Setup" runs, as the finish action does with its own state.
    State* setup = LevelLoopStateDB::Instance()->GetItem("Setup");
    State* empty = LevelLoopStateDB::Instance()->GetItem("Empty");
    driver->StartRoutine(LevelLoopRunner::Run(*driver));
    // The start delay of 0.5 s before Setup alone is 30 frames of 1/60 s, so the loop needs 31
    // frames before the link is rewritten.
    h.Step(31);
    setup->m_NextState = empty;
    h.Step(60);
    // Setup now leads straight to Empty, so the two events of Next are absent. Reading the link
    // when Setup began would have kept them.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"ClearStart", "ClearEnd", "SetupStart", "SetupEnd",
                                                      "EmptyStart", "EmptyEnd"}));
}

TEST(StateReset, ResetsItsAction) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    State* setup = LevelLoopStateDB::Instance()->GetItem("Setup");
    setup->Reset();
    // The state passes its reset on to its action once.
    EXPECT_EQ(dynamic_cast<LoopTestAction*>(setup->m_Action.Get())->resets, 1);
    // Empty has no action, and resetting it must get by without one.
    EXPECT_NO_THROW(LevelLoopStateDB::Instance()->GetItem("Empty")->Reset());
}

TEST(Database, GetItemTakesTheFirstExactNameInListOrder) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    auto* db = Engine::AssetDatabase::Load<LevelLoopStateDB>("Programming/Twins/TwinDB");
    ASSERT_NE(db, nullptr);
    ASSERT_NE(db->GetItem("Twin"), nullptr);
    // The path shows which of the equally named states was returned.
    EXPECT_EQ(db->GetItem("Twin")->path(), "Programming/Twins/B/Twin");
    EXPECT_EQ(db->GetItem("Other")->m_StartDelay, 3);
    // The comparison is case-sensitive, and a name that is not found gives null.
    EXPECT_EQ(db->GetItem("twin"), nullptr);
    EXPECT_EQ(db->GetItem("Missing"), nullptr);
}

}  // namespace LoopTest
