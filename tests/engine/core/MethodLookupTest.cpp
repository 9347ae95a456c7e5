/*
 * Checks how the type registry finds a method by name for a component: its own type's entry first,
 * then those of its bases. Lookups are repeated, and one is made before its method is registered,
 * so that a remembered answer must agree with a fresh one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace {

struct Pinged : Engine::Component {
    VR_COMPONENT(Pinged)
public:
    void Ping() { hits += 1; }
    int hits = 0;
};
struct PingedTwice : Pinged {
    VR_COMPONENT(PingedTwice)
public:
    void Ping() { hits += 2; }
};
// Has no Ping entry of its own, so a lookup has to climb to the one of Pinged.
struct PingedByBase : Pinged {
    VR_COMPONENT(PingedByBase)
};

}  // namespace

VR_REGISTER_COMPONENT(Pinged);
VR_REGISTER_COMPONENT(PingedTwice);
VR_REGISTER_COMPONENT(PingedByBase);
VR_REGISTER_METHOD(Pinged, Ping);
VR_REGISTER_METHOD(PingedTwice, Ping);

namespace {

using Engine::TypeRegistry;

// Returns the running total of hits after the call, or -1 when no method is found.
int HitsAfterCall(Pinged& target, const std::string& method) {
    const Engine::MethodInvoker* invoke = TypeRegistry::FindMethod(target, method);
    if (!invoke) return -1;
    (*invoke)(target, nullptr);
    return target.hits;
}

// Each lookup twice: the second answer comes from what the first one found.
TEST(MethodLookup, OwnTypeFirstThenBasesAndAgainAlike) {
    ::Test::Harness h;
    Engine::GameObject* go = Engine::GameObject::Create("Targets");
    Pinged* plain = go->AddComponent<Pinged>();
    PingedTwice* twice = go->AddComponent<PingedTwice>();
    PingedByBase* byBase = go->AddComponent<PingedByBase>();
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(HitsAfterCall(*plain, "Ping"), round);
        // The totals build up over the rounds: 2 after the first and 4 after the second, where the
        // base's Ping would give 1 and 2.
        EXPECT_EQ(HitsAfterCall(*twice, "Ping"), 2 * round);
        EXPECT_EQ(HitsAfterCall(*byBase, "Ping"), round);
        EXPECT_EQ(TypeRegistry::FindMethod(*plain, "Pong"), nullptr);
    }
}

TEST(MethodLookup, AMethodRegisteredAfterAMissIsFound) {
    ::Test::Harness h;
    PingedByBase* target = Engine::GameObject::Create("Target")->AddComponent<PingedByBase>();
    Pinged* base = Engine::GameObject::Create("Base")->AddComponent<Pinged>();
    // The miss has to come first, since it is what a remembered answer could wrongly keep alive.
    ASSERT_EQ(TypeRegistry::FindMethod(*target, "Reset"), nullptr);
    TypeRegistry::Register(PingedByBase::kTypeName).methods["Reset"] = [](Engine::Object& o, const std::string*) {
        static_cast<Pinged&>(o).hits = 100;
    };
    EXPECT_EQ(HitsAfterCall(*target, "Reset"), 100);
    // The entry belongs to the derived type, and a plain Pinged must not see it.
    EXPECT_EQ(TypeRegistry::FindMethod(*base, "Reset"), nullptr);
}

}  // namespace
