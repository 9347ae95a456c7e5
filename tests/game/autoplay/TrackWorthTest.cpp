// What the bot reads a track object to be worth: the orderings it steers by, not its tuning.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/autoplay/TrackWorth.h"
#include "game/shooting/ShootData.h"
#include "game/simulation/SimulationArea.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/simulation/SimulationCollectible.h"
#include "game/track/GateRingDefault.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

using namespace Corvane::Game;

// A harness over the shipped content together with the shooting values that worth is judged
// against. A test changes shot to stand for a run that has already collected upgrades.
struct Track {
    Test::Harness h{VR_CONTENT_DIR};
    ShootData shot;

    template <class T>
    T* Place(const std::string& name) {
        Engine::GameObject* root = Engine::Instantiate({name});
        // The frame passes before the component is handed out, so values a test writes afterwards
        // are not touched by it.
        h.Step();
        T* found = root->GetComponentInChildren<T>();
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    float Worth(const Interactable& object) const { return WorthOf(KindOf(object), object, shot); }
};

TEST(TrackWorth, TheBetterRingGateIsWorthMoreAndAWorseningOrPassedOneNothingOrLess) {
    Track track;
    // std::ref keeps the lambda's deduced return type from being a copy of the gate; the wrapper
    // converts to the references below.
    auto ring = [&](float value) {
        GateRingDefault* gate = track.Place<GateRingDefault>("Track/GateRingFireRate");
        gate->m_Value = value;
        return std::ref(*gate);
    };
    GateRingDefault& better = ring(10);
    GateRingDefault& worse = ring(3);
    GateRingDefault& lowering = ring(-4);
    GateRingDefault& passed = ring(12);
    // This gate has the highest value of the five, 12, so its expected zero can come from its
    // state alone.
    passed.m_State = Interactable::State::Interacted;
    GateRingDefault& locked = ring(10);
    locked.m_UseLockObstacle = true;

    EXPECT_GT(track.Worth(better), track.Worth(worse));
    EXPECT_GT(track.Worth(worse), 0);
    EXPECT_LT(track.Worth(lowering), 0);
    EXPECT_EQ(track.Worth(passed), 0);
    // The lock leaves a gate of value 10 above zero but below the open gate of value 3.
    EXPECT_GT(track.Worth(locked), 0);
    EXPECT_LT(track.Worth(locked), track.Worth(worse)) << "a lock is shot away, not run into";
}

// The area with its block and three reward gates (fire rate, range, double in the template).
struct Area : Track {
    // The base class is built first, so the harness already exists when Place instantiates the
    // area.
    Area() : area(Place<SimulationArea>("Simulation/SimulationArea")) {}
    SimulationAreaReward& gate(int i) const { return *area->m_Rewards[static_cast<size_t>(i)]; }
    SimulationCollectible& block() const { return *area->gameObject()->GetComponentInChildren<SimulationCollectible>(); }
    SimulationArea* area;
};

TEST(TrackWorth, AnOpenRewardGateIsWorthMoreTheFullerTheGaugeHadToBeAndAClosedOrTakenOneNothing) {
    Area a;
    // The template's gates start closed, which gives the zero to compare with before SetOpen.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.Worth(a.gate(i)), 0) << "closed gate " << i;
    for (int i = 0; i < 3; ++i) a.gate(i).SetOpen(true);
    EXPECT_GT(a.Worth(a.gate(0)), 0);
    EXPECT_GT(a.Worth(a.gate(1)), a.Worth(a.gate(0)));
    EXPECT_GT(a.Worth(a.gate(2)), a.Worth(a.gate(1)));
    // The mark is set on the area while its gates stay open, so one taken reward must cancel all
    // three.
    a.area->m_Touched = true;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.Worth(a.gate(i)), 0) << "after a reward was taken, gate " << i;
}

TEST(TrackWorth, ARewardThatWouldChangeNothingOnTheRunIsWorthNothing) {
    struct Case {
        SimulationRewardType type;
        // Brings the shooting values to where the reward has nothing to add, such as a spread of 2
        // for Double or the capacity at its maximum.
        void (*shot)(ShootData&);
    } cases[] = {
        {SimulationRewardType::Double, [](ShootData& s) { s.m_Spread = 2; }},
        {SimulationRewardType::Triple, [](ShootData& s) { s.m_Spread = 3; }},
        {SimulationRewardType::Capacity, [](ShootData& s) { s.m_MaxCapacity = SimulationAreaReward::kMaxCapacity; }},
    };
    Area a;
    SimulationAreaReward& third = a.gate(2);
    third.SetOpen(true);
    for (const Case& c : cases) {
        third.rewardType = c.type;
        // Starts from fresh values again; otherwise the spread of 2 left by the Double case would
        // still be there for Triple.
        a.shot = {};
        EXPECT_GT(a.Worth(third), 0) << static_cast<int>(c.type) << " on a fresh run";
        c.shot(a.shot);
        EXPECT_EQ(a.Worth(third), 0) << static_cast<int>(c.type);
    }
}

TEST(TrackWorth, AWholeBlockOutweighsEveryRewardGateAndASpentOneIsWorthNothing) {
    Area a;
    for (int i = 0; i < 3; ++i) a.gate(i).SetOpen(true);
    // The third gate is worth the most of the three, as the test of open gates shows, so
    // outweighing it covers the other two.
    EXPECT_GT(a.Worth(a.block()), a.Worth(a.gate(2)));
    a.block().finish = true;
    EXPECT_EQ(a.Worth(a.block()), 0);
}

TEST(TrackWorth, TheRewardGatesCarriersAreNoRingsOnTheTrack) {
    Area a;
    const auto carriers = a.area->gameObject()->GetComponentsInChildren<GateRingDefault>(true);
    // Without a carrier the loop below would pass without having checked anything.
    ASSERT_FALSE(carriers.empty());
    for (GateRingDefault* carrier : carriers) {
        // An ordinary ring gate of value 3 is worth more than zero, so a zero at value 5 comes
        // from what the carrier is, not from its number.
        carrier->m_Value = 5;
        EXPECT_EQ(a.Worth(*carrier), 0) << carrier->gameObject()->Path();
    }
}

}  // namespace
