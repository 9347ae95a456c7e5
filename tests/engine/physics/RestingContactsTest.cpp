// Contacts of objects that stay put are kept rather than recomputed, and only pairs some component
// answers are tracked: resting pairs must still be heard step after step, must end as soon as code
// moves either side, and a listener that arrives late must still hear the pair begin.
#include "PhysicsKit.h"
#include "engine/physics/SphereCollider.h"
#include <gtest/gtest.h>
#include <algorithm>

using Engine::GameObject;
using Engine::Vec3;
using ::Test::HookLog;
using Strings = std::vector<std::string>;

namespace {

// A kinematic crate sunk a little into a static floor.
struct Resting {
    GameObject* floor;
    GameObject* crate;
    HookLog* crateLog;
};

Resting MakeResting(bool logged = true) {
    GameObject* floor = ::Test::MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = ::Test::MakeBox("Crate", {0, 0.49f, 0});
    ::Test::MakeKinematic(crate);
    HookLog* crateLog = nullptr;
    if (logged) {
        ::Test::Log(floor);
        crateLog = ::Test::Log(crate);
    }
    return {floor, crate, crateLog};
}

Strings Both(const std::string& phase) {
    return {"Floor.OnCollision" + phase + "(Crate)", "Crate.OnCollision" + phase + "(Floor)"};
}

struct MoveCase {
    const char* name;
    std::function<GameObject*(Resting&)> moved;  // the side code moves away and back
};

class RestingPair : public testing::TestWithParam<MoveCase> {};

TEST_P(RestingPair, IsHeardEveryStepUntilEitherSideIsMoved) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    Resting r = MakeResting();
    ::Test::FixedStep(h);
    ASSERT_EQ(HookLog::Take(), Both("Enter"));
    ::Test::FixedStep(h);
    const std::vector<Engine::ContactPoint> first = r.crateLog->lastCollision.contacts;
    ASSERT_FALSE(first.empty());
    ::Test::FixedStep(h, 40);
    const Strings stays = HookLog::Take();
    EXPECT_EQ(stays.size(), 82u);
    EXPECT_EQ(Strings(stays.end() - 2, stays.end()), Both("Stay"));
    const std::vector<Engine::ContactPoint>& last = r.crateLog->lastCollision.contacts;
    ASSERT_EQ(last.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(last[i].point, first[i].point);
        EXPECT_EQ(last[i].normal, first[i].normal);
        EXPECT_EQ(last[i].separation, first[i].separation);
    }

    Engine::Transform* moved = GetParam().moved(r)->transform();
    const Vec3 home = moved->position();
    moved->SetPosition(home + Vec3(30, 0, 0));
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), Both("Exit"));
    ::Test::FixedStep(h, 5);
    EXPECT_EQ(HookLog::Take(), Strings{});
    moved->SetPosition(home);
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), Both("Enter"));
}

INSTANTIATE_TEST_SUITE_P(Physics, RestingPair,
                         testing::Values(MoveCase{"KinematicSide", [](Resting& r) { return r.crate; }},
                                         MoveCase{"StaticSide", [](Resting& r) { return r.floor; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RestingContacts, APairAtRestKeepsItsContactsWhileAnotherPairMovesBesideIt) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    Resting r = MakeResting();
    GameObject* sled = ::Test::MakeBox("Sled", {-3, 0.49f, 0});
    ::Test::MakeKinematic(sled);
    ::Test::Log(sled);
    ::Test::FixedStep(h, 2);
    const std::vector<Engine::ContactPoint> first = r.crateLog->lastCollision.contacts;
    ASSERT_FALSE(first.empty());
    HookLog::Take();
    for (int i = 0; i < 20; ++i) {
        sled->transform()->SetPosition({-3, 0.49f, 0.05f * static_cast<float>(i)});
        ::Test::FixedStep(h);
        const Strings heard = HookLog::Take();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Crate.OnCollisionStay(Floor)"), 1) << i;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Sled.OnCollisionStay(Floor)"), 1) << i;
        const std::vector<Engine::ContactPoint>& now = r.crateLog->lastCollision.contacts;
        ASSERT_EQ(now.size(), first.size());
        for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(now[k].point, first[k].point);
    }
}

TEST(RestingContacts, AStaticTriggerMovedOffASleepingBodyEndsTheOverlap) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    ::Test::MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0.5f, 0});
    ball->AddComponent<Engine::SphereCollider>();
    ball->AddComponent<Engine::Rigidbody>();
    GameObject* zone = ::Test::MakeBox("Zone", {0, 0.5f, 0}, {2, 2, 2}, true);
    ::Test::Log(zone);
    ::Test::FixedStep(h, 200);  // long enough for the ball to fall asleep
    const Strings heard = HookLog::Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "Zone.OnTriggerEnter(Ball)");
    EXPECT_EQ(heard.back(), "Zone.OnTriggerStay(Ball)");

    zone->transform()->SetPosition({0, 0.5f, 30});
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), Strings{"Zone.OnTriggerExit(Ball)"});
    zone->transform()->SetPosition({0, 0.5f, 0});
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), Strings{"Zone.OnTriggerEnter(Ball)"});
}

TEST(RestingContacts, AListenerAddedWhileTouchingHearsThePairBeginThenEnd) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    Resting r = MakeResting(false);
    ::Test::FixedStep(h, 3);
    HookLog* late = ::Test::Log(r.crate);
    ::Test::FixedStep(h, 2);
    EXPECT_EQ(HookLog::Take(), (Strings{"Crate.OnCollisionEnter(Floor)", "Crate.OnCollisionStay(Floor)"}));

    Engine::Destroy(late);
    ::Test::FixedStep(h, 3);
    EXPECT_EQ(HookLog::Take(), Strings{});
    ::Test::Log(r.crate);
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), Strings{"Crate.OnCollisionEnter(Floor)"});
}

// Each answers one trigger hook only and counts its calls.
class EnterCounter final : public Engine::Component {
    VR_COMPONENT(EnterCounter)
public:
    static inline int calls = 0;
    void OnTriggerEnter(Engine::Collider&) override { ++calls; }
};
class StayCounter final : public Engine::Component {
    VR_COMPONENT(StayCounter)
public:
    static inline int calls = 0;
    void OnTriggerStay(Engine::Collider&) override { ++calls; }
};
class ExitCounter final : public Engine::Component {
    VR_COMPONENT(ExitCounter)
public:
    static inline int calls = 0;
    void OnTriggerExit(Engine::Collider&) override { ++calls; }
};

struct PhaseCase {
    const char* name;
    std::function<int&(GameObject*)> add;  // puts the counter on the gate, returns its count
    int expected;
};

class SingleHook : public testing::TestWithParam<PhaseCase> {};

// A kinematic runner through a gate that answers one phase only, with no listener on the runner.
TEST_P(SingleHook, AComponentAnsweringOnePhaseHearsIt) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* gate = ::Test::MakeBox("Gate", {0, 0, 5}, {1, 1, 1}, true);
    int& calls = GetParam().add(gate);
    calls = 0;
    GameObject* runner = ::Test::MakeBox("Runner", {0, 0, 3}, {0.8f, 0.8f, 0.8f});
    ::Test::MakeKinematic(runner);
    for (float z : {4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 7.0f}) {
        runner->transform()->SetPosition({0, 0, z});
        ::Test::FixedStep(h);
    }
    EXPECT_EQ(calls, GetParam().expected);
}

template <class T>
int& AddCounter(GameObject* go) {
    go->AddComponent<T>();
    return T::calls;
}

INSTANTIATE_TEST_SUITE_P(Physics, SingleHook,
                         testing::Values(PhaseCase{"Enter", AddCounter<EnterCounter>, 1},
                                         PhaseCase{"Stay", AddCounter<StayCounter>, 2},
                                         PhaseCase{"Exit", AddCounter<ExitCounter>, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Pieces resting in a zone while gates come and go beside them: the step finds a pair through the
// objects that moved, so every pair must be known to both its sides until it ends, a new collider
// in the place of a destroyed one must start with pairs of its own, and the pieces that stay put
// must hear nothing but what happens to their own pairs.
TEST(RestingContacts, PairsOfPiecesAtRestFollowCollidersThatComeAndGoAroundThem) {
    ::Test::Harness h(::Test::PhysicsFixture());
    auto changes = [] {
        Strings out = HookLog::Take();
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const std::string& e) { return e.find("Stay") != std::string::npos; }),
                  out.end());
        return out;
    };
    auto zone = [] {
        GameObject* z = ::Test::MakeBox("Zone", {0, 0, 0}, {6, 2, 2}, true);
        ::Test::Log(z);
        return z;
    };
    GameObject* firstZone = zone();
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = ::Test::MakeBox("Piece" + std::to_string(i), {-2.0f + 2.0f * i, 0, 0}, {0.5f, 0.5f, 0.5f});
        ::Test::MakeKinematic(piece);
        pieces.push_back(piece);
    }
    ::Test::FixedStep(h);
    EXPECT_EQ(changes(), Strings({"Zone.OnTriggerEnter(Piece0)", "Zone.OnTriggerEnter(Piece1)",
                                        "Zone.OnTriggerEnter(Piece2)"}));
    for (int round = 0; round < 4; ++round) {
        GameObject* gate = ::Test::MakeBox("Gate", {0, 0, 0.2f}, {1, 1, 0.2f}, true);
        ::Test::Log(gate);
        ::Test::FixedStep(h);
        EXPECT_EQ(changes(), Strings{"Gate.OnTriggerEnter(Piece1)"}) << "round " << round;
        Engine::Destroy(gate);
        ::Test::FixedStep(h, 2);
        EXPECT_EQ(changes(), Strings{}) << "round " << round;
    }
    Engine::Destroy(firstZone);
    ::Test::FixedStep(h);
    GameObject* secondZone = zone();
    ::Test::FixedStep(h, 2);
    EXPECT_EQ(changes(), Strings({"Zone.OnTriggerEnter(Piece0)", "Zone.OnTriggerEnter(Piece1)",
                                        "Zone.OnTriggerEnter(Piece2)"}));
    pieces[1]->transform()->SetPosition({0, 0, 10});
    ::Test::FixedStep(h, 3);
    EXPECT_EQ(changes(), Strings{"Zone.OnTriggerExit(Piece1)"});
    secondZone->transform()->SetPosition({-8, 0, 0});
    ::Test::FixedStep(h);
    EXPECT_EQ(changes(), Strings({"Zone.OnTriggerExit(Piece0)", "Zone.OnTriggerExit(Piece2)"}));
}

// A runner crossing a row of gates while pieces rest in every gate and gates ahead are destroyed and
// built again: each gate it crosses hears it enter once and leave once, in the order it meets them,
// and the resting pieces are never heard again, however the manifolds behind them come and go.
TEST(RestingContacts, ARunnerCrossingARowOfGatesAmongRestingPiecesHearsEachGateOnce) {
    ::Test::Harness h(::Test::PhysicsFixture());
    constexpr int kGates = 12;
    std::vector<GameObject*> gates;
    auto gate = [](int i) {
        GameObject* g = ::Test::MakeBox("Gate" + std::to_string(i), {3.0f * i, 0, 0}, {1, 1, 1}, true);
        ::Test::Log(g);
        return g;
    };
    for (int i = 0; i < kGates; ++i) {
        gates.push_back(gate(i));
        GameObject* piece = ::Test::MakeBox("Piece", {3.0f * i, 0.3f, 0}, {0.2f, 0.2f, 0.2f});
        ::Test::MakeKinematic(piece);
    }
    GameObject* runner = ::Test::MakeBox("Runner", {-2, 0, 0}, {0.8f, 0.8f, 0.8f});
    ::Test::MakeKinematic(runner);
    ::Test::FixedStep(h);
    HookLog::Take();
    Strings runnerHeard, piecesHeard, rebuilt;
    for (int step = 0; step < 110; ++step) {
        runner->transform()->SetPosition({-2.0f + 0.35f * step, 0, 0});
        const int ahead = (step / 10) + 2;
        if (step % 10 == 5 && ahead < kGates) {
            Engine::Destroy(gates[static_cast<size_t>(ahead)]);
            ::Test::FixedStep(h);
            gates[static_cast<size_t>(ahead)] = gate(ahead);
            rebuilt.push_back("Gate" + std::to_string(ahead) + ".OnTriggerEnter(Piece)");
        }
        ::Test::FixedStep(h);
        for (const std::string& e : HookLog::Take()) {
            if (e.find("Stay") != std::string::npos) continue;
            (e.find("(Runner)") != std::string::npos ? runnerHeard : piecesHeard).push_back(e);
        }
    }
    Strings crossed;
    for (int i = 0; i < kGates; ++i) {
        const std::string name = "Gate" + std::to_string(i);
        crossed.push_back(name + ".OnTriggerEnter(Runner)");
        crossed.push_back(name + ".OnTriggerExit(Runner)");
    }
    EXPECT_EQ(runnerHeard, crossed);
    EXPECT_EQ(piecesHeard, rebuilt) << "a resting piece is heard again only by a gate built around it";
}
