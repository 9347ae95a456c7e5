/*
 * Exercises the event bus: static calls subscribe, unsubscribe and raise by event name, and act on
 * the EventManager component that exists at that moment. Probes write their labels to a shared
 * trace, so the order of delivery can be compared as a list of strings. The Bus fixture creates
 * the component before each test, while the BusAbsent tests cover calls made without one. Further
 * tests cover the trace lines written to stderr and the typed reading of payloads.
 */
#include "engine/core/AppOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

using Corvane::Managers::EventListener;
using Corvane::Managers::EventManager;
using Corvane::Managers::EventPayload;
using Strings = std::vector<std::string>;

namespace BusTest {

// A listener that writes "<label>" to a shared trace and can run a step of its own on each call.
struct Probe {
    std::string label;
    Strings* trace;
    std::function<void(Probe&, const EventPayload*)> step;
    // Keeps the raiser's address, not a copy, so a test can tell whether the same map arrived. It
    // is for comparing and may dangle after the raise.
    const EventPayload* received = nullptr;
    int calls = 0;

    void OnEvent(const EventPayload* params) {
        ++calls;
        received = params;
        trace->push_back(label);
        // The step comes last, so a probe whose step throws or raises another event is already in
        // the trace.
        if (step) step(*this, params);
    }
    // A listener is an object and a method, so each call gives an equal value that can be used to
    // stop. The probe must stay at the same address while it is subscribed.
    EventListener Listener() { return {this, &Probe::OnEvent}; }
    // A second method with the same signature, for telling listeners on one object apart by
    // method.
    void OnOther(const EventPayload*) { trace->push_back(label + ".other"); }
};

// Subscribes from its creation hook, which may run before the bus object's own.
struct EarlySubscriber : Engine::Component {
    VR_COMPONENT(EarlySubscriber)
public:
    // Subscribing here needs the bus to be found even if its own Awake has not run yet.
    void Awake() override { EventManager::StartListening("Ping", {this, &EarlySubscriber::OnPing}); }
    void OnPing(const EventPayload*) { ++pings; }
    int pings = 0;
};
VR_REGISTER_COMPONENT(EarlySubscriber);

struct Target : Engine::Component {
    VR_COMPONENT(Target)
public:
    void OnEvent(const EventPayload*) {
        ++calls;
        // The count goes to an int owned by the test as well, since the component's own calls
        // cannot be read after it is destroyed.
        if (counter) ++*counter;
    }
    int calls = 0;
    // Outlives the component, so a call after its destruction is seen.
    int* counter = nullptr;
};

// Gives each test a new harness, a bus and an empty trace. The bus lives in the harness's world,
// so the fixture's pointer does not own it.
class Bus : public testing::Test {
protected:
    void SetUp() override { bus = Engine::GameObject::Create("Bus")->AddComponent<EventManager>(); }
    // The probe points at the fixture's trace, so probes made here write into one common order.
    Probe MakeProbe(std::string label) { return Probe{std::move(label), &trace, {}}; }

    ::Test::Harness h{::Test::FixtureDir("core")};
    EventManager* bus = nullptr;
    Strings trace;
};

TEST_F(Bus, ListenerAddedTwiceRunsTwiceAndOneStopLeavesOne) {
    Probe a = MakeProbe("a");
    EventManager::StartListening("E", a.Listener());
    EventManager::StartListening("E", a.Listener());
    EventManager::TriggerEvent("E");
    // Registrations are not merged: one raise calls the probe twice, and after a single stop the
    // next raise adds one more, which makes 3.
    EXPECT_EQ(a.calls, 2);
    EventManager::StopListening("E", a.Listener());
    EventManager::TriggerEvent("E");
    EXPECT_EQ(a.calls, 3);
}

TEST_F(Bus, StopRemovesTheLastEqualRegistrationOnly) {
    Probe a = MakeProbe("a"), b = MakeProbe("b"), other = MakeProbe("other");
    EventManager::StartListening("E", a.Listener());
    EventManager::StartListening("E", b.Listener());
    EventManager::StartListening("E", a.Listener());
    // Same method on another object, and another method on the same object, are different listeners.
    EventManager::StopListening("E", other.Listener());
    // Matches a registered object but not its method, so nothing may be removed.
    EventManager::StopListening("E", {&a, &Probe::OnOther});
    EventManager::TriggerEvent("E");
    EXPECT_EQ(trace, (Strings{"a", "b", "a"}));
    trace.clear();
    EventManager::StopListening("E", a.Listener());
    EventManager::TriggerEvent("E");
    // From a, b, a the last a goes, which leaves a, b. Removing the first would have left b, a.
    EXPECT_EQ(trace, (Strings{"a", "b"}));
}

TEST_F(Bus, ChangesDuringDeliveryApplyFromTheNextRaise) {
    Probe self = MakeProbe("self"), late = MakeProbe("late"), victim = MakeProbe("victim");
    // While the event is being delivered, the first listener removes itself and the one after it,
    // and adds a new one.
    self.step = [&](Probe& p, const EventPayload*) {
        EventManager::StopListening("E", p.Listener());
        EventManager::StopListening("E", victim.Listener());
        EventManager::StartListening("E", late.Listener());
    };
    EventManager::StartListening("E", self.Listener());
    EventManager::StartListening("E", victim.Listener());
    EventManager::TriggerEvent("E");
    // The running delivery keeps to the list it began with: the victim is still called although
    // already stopped, and the late one is not.
    EXPECT_EQ(trace, (Strings{"self", "victim"}));
    trace.clear();
    EventManager::TriggerEvent("E");
    // By the second raise all three changes count, so the late listener alone is left.
    EXPECT_EQ(trace, (Strings{"late"}));
}

TEST_F(Bus, NestedRaiseIsDeliveredBeforeTheOuterGoesOn) {
    Probe first = MakeProbe("outer1"), second = MakeProbe("outer2"), inner = MakeProbe("inner");
    first.step = [](Probe&, const EventPayload*) { EventManager::TriggerEvent("Inner"); };
    EventManager::StartListening("Outer", first.Listener());
    EventManager::StartListening("Outer", second.Listener());
    EventManager::StartListening("Inner", inner.Listener());
    EventManager::TriggerEvent("Outer");
    // The inner event is delivered inside the first outer listener's call, not queued until the
    // outer raise is over.
    EXPECT_EQ(trace, (Strings{"outer1", "inner", "outer2"}));
}

TEST_F(Bus, ThrowingListenerEndsDeliveryAndReachesTheRaiser) {
    Probe before = MakeProbe("before"), thrower = MakeProbe("thrower"), after = MakeProbe("after");
    thrower.step = [](Probe&, const EventPayload*) { throw std::runtime_error("listener failed"); };
    for (Probe* p : {&before, &thrower, &after}) EventManager::StartListening("E", p->Listener());
    // The exception passes through TriggerEvent to its caller, and listeners registered after the
    // thrower are not reached.
    EXPECT_THROW(EventManager::TriggerEvent("E"), std::runtime_error);
    EXPECT_EQ(trace, (Strings{"before", "thrower"}));
}

TEST_F(Bus, EveryListenerGetsTheRaisersMapOrNone) {
    Probe a = MakeProbe("a"), b = MakeProbe("b");
    EventManager::StartListening("E", a.Listener());
    EventManager::StartListening("E", b.Listener());
    const EventPayload params{{"levelindex", 4}};
    EventManager::TriggerEvent("E", &params);
    // Comparing addresses shows that both listeners see the raiser's own map and not a copy made
    // for them.
    EXPECT_EQ(a.received, &params);
    EXPECT_EQ(b.received, &params);
    EventManager::TriggerEvent("E");
    // A raise without a payload hands over null, so a listener has to check before it reads.
    EXPECT_EQ(a.received, nullptr);
    EXPECT_EQ(b.received, nullptr);
}

TEST_F(Bus, NameStaysAfterItsLastListenerLeaves) {
    Probe a = MakeProbe("a");
    EventManager::StartListening("E", a.Listener());
    EventManager::StopListening("E", a.Listener());
    EventManager::TriggerEvent("E");
    EXPECT_EQ(a.calls, 0);
    ASSERT_TRUE(bus->EventDictionary);
    // Stopping the last listener leaves the name in the dictionary with nobody to call; code that
    // looks for a key there learns nothing about current listeners.
    EXPECT_EQ(bus->EventDictionary->count("E"), 1u);
}

TEST_F(Bus, UnknownNamesAreSilent) {
    // Drops what the set-up logged, so the check below sees just these two calls.
    h.ClearLog();
    Probe a = MakeProbe("a");
    EventManager::TriggerEvent("Nobody");
    EventManager::StopListening("Nobody", a.Listener());
    EXPECT_TRUE(h.log().empty());
}

TEST_F(Bus, DestroyedComponentIsNoLongerCalled) {
    auto* target = Engine::GameObject::Create("T")->AddComponent<Target>();
    int calls = 0;
    target->counter = &calls;
    EventManager::StartListening("E", {target, &Target::OnEvent});
    EventManager::TriggerEvent("E");
    EXPECT_EQ(calls, 1);
    Engine::Destroy(target->gameObject());
    // The frame lets the destruction take effect before the next raise. Nobody calls
    // StopListening, so the bus itself must pass over a listener whose component is gone.
    h.Step();
    EventManager::TriggerEvent("E");
    EXPECT_EQ(calls, 1) << "the destroyed listener was called";
}

TEST(BusAbsent, OperationsWithoutABusDoNothing) {
    ::Test::Harness h{::Test::FixtureDir("core")};
    Strings trace;
    Probe a{"a", &trace, {}};
    EventManager::StartListening("E", a.Listener());
    EventManager::TriggerEvent("E");
    EventManager::StopListening("E", a.Listener());
    // A subscription made without a bus is dropped without an error, and none of the three calls
    // creates a bus.
    EXPECT_EQ(a.calls, 0);
    EXPECT_FALSE(EventManager::Exists());
}

TEST(BusAbsent, StopListeningAfterTheBusIsGoneIsHarmless) {
    ::Test::Harness h{::Test::FixtureDir("core")};
    Strings trace;
    Probe a{"a", &trace, {}};
    Engine::GameObject* busObject = Engine::GameObject::Create("Bus");
    busObject->AddComponent<EventManager>();
    EventManager::StartListening("E", a.Listener());
    Engine::Destroy(busObject);
    // The subscription is still in place when the bus goes, as for a listener that cleans up late
    // during a scene change.
    h.Step();
    EventManager::StopListening("E", a.Listener());
    EventManager::TriggerEvent("E");
    EXPECT_EQ(a.calls, 0);
}

TEST(BusSearch, ListenerWakingBeforeTheBusStillSubscribes) {
    ::Test::Harness h{::Test::FixtureDir("core")};
    // The scene holds both the listener and the bus, and loading it runs their creation hooks in
    // the scene's order.
    Engine::SceneManager::LoadScene("EarlyListener");
    auto* subscriber = Engine::GameObject::Find("Listener")->GetComponent<EarlySubscriber>();
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(subscriber->pings, 1);
    // The instance must be the scene's own bus object, not another one made for the early
    // subscriber.
    EXPECT_EQ(EventManager::Instance()->gameObject()->name(), "Bus");
}

// Lines of the --trace-events output, which share stderr with the engine log.
Strings TraceLines(const std::string& text) {
    Strings lines;
    std::istringstream in(text);
    // Finding the prefix at position 0 means the line starts with it, so log lines that mention an
    // event further on are left out.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("event ", 0) == 0) lines.push_back(line);
    return lines;
}

// The Bus fixture with event tracing switched on through the current options.
class TraceEvents : public Bus {
protected:
    void SetUp() override {
        // The override replaces the base set-up, so it has to call it, or there would be no bus.
        Bus::SetUp();
        Engine::AppOptions options;
        options.traceEvents = true;
        Engine::SetCurrentOptions(options);
    }
    // The options are shared by the whole process; left on, tracing would reach later tests.
    void TearDown() override { Engine::SetCurrentOptions({}); }
};

TEST_F(TraceEvents, EachRaiseWritesOneLineBeforeDelivery) {
    Probe outer = MakeProbe("outer");
    outer.step = [](Probe&, const EventPayload*) {
        // Goes to the same stream as the trace, so the positions in the captured text show which
        // was written first.
        std::fputs("delivered outer\n", stderr);
        EventManager::TriggerEvent("Inner", EventPayload{{"_isLast", true}});
    };
    EventManager::StartListening("Outer", outer.Listener());
    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    testing::internal::CaptureStderr();
    // The keys are given out of order and come out sorted: an underscore sorts before the letters
    // i and l. A transform is written as its object's name and a null object pointer as null.
    EventManager::TriggerEvent("Outer", EventPayload{{"levelindex", 2},
                                                     {"id", "intro"},
                                                     {"_uiEffectStartTransform", coin->transform()},
                                                     {"_gone", static_cast<Engine::GameObject*>(nullptr)}});
    // Raised without a payload, which the trace shows as the word null instead of a map.
    EventManager::TriggerEvent("OnFinish");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TraceLines(err),
              (Strings{R"(event Outer {"_gone":null,"_uiEffectStartTransform":"Coin","id":"intro","levelindex":2})",
                       R"(event Inner {"_isLast":true})", "event OnFinish null"}));
    EXPECT_LT(err.find("event Outer"), err.find("delivered outer"));
}

// Uses the plain Bus fixture, so the same kind of raise runs with tracing off.
TEST_F(Bus, NoTraceWithoutTheOption) {
    testing::internal::CaptureStderr();
    EventManager::TriggerEvent("E", EventPayload{{"levelindex", 0}});
    EXPECT_TRUE(TraceLines(testing::internal::GetCapturedStderr()).empty());
}

TEST(Payload, TypedGetterGivesNothingForMissingKeysOrOtherTypes) {
    ::Test::Harness h{::Test::FixtureDir("core")};
    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    const EventPayload p{{"_amount", 25},
                         {"_isUIEffectActive", true},
                         {"id", "intro"},
                         {"_uiEffectStartTransform", coin->transform()}};
    EXPECT_EQ(p.Get<int>("_amount"), 25);
    EXPECT_EQ(p.Get<bool>("_isUIEffectActive"), true);
    EXPECT_EQ(p.Get<std::string>("id"), "intro");
    EXPECT_EQ(p.Get<Engine::Transform*>("_uiEffectStartTransform"), coin->transform());
    // A pointer stored as Transform can also be read through its base class Component.
    EXPECT_EQ(p.Get<Engine::Component*>("_uiEffectStartTransform"), coin->transform());
    EXPECT_EQ(p.Get<int>("missing"), std::nullopt);
    // Numbers are not converted: the stored int 25 is neither a bool nor an int64_t.
    EXPECT_EQ(p.Get<bool>("_amount"), std::nullopt);
    EXPECT_EQ(p.Get<int64_t>("_amount"), std::nullopt);
    EXPECT_EQ(p.Get<int>("id"), std::nullopt);
    // For pointer types the answer to a mismatch is nullptr, not an empty optional.
    EXPECT_EQ(p.Get<Engine::Transform*>("_amount"), nullptr);
    EXPECT_EQ(p.Get<Engine::GameObject*>("_uiEffectStartTransform"), nullptr);
    Engine::Destroy(coin);
    h.Step();
    // The key is still in the map, but the getter notices that the object was destroyed and gives
    // null instead of a dangling pointer.
    EXPECT_EQ(p.Get<Engine::Transform*>("_uiEffectStartTransform"), nullptr);
}

}  // namespace BusTest
