#include "engine/core/GameObject.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() const = 0;
};
struct Counter {
    virtual ~Counter() = default;
    int count = 7;
};

// A state of its own ahead of the interfaces, so they sit away from the component's start.
struct Plain : Engine::Component {
    VR_COMPONENT(Plain)
public:
    double padding[3] = {1, 2, 3};
};
struct Both : Engine::Component, Counter, Greeter {
    VR_COMPONENT(Both)
public:
    int Greet() const override { return 2; }
};
struct GreeterOnly : Engine::Component, Greeter {
    VR_COMPONENT(GreeterOnly)
public:
    int Greet() const override { return 1; }
};
// No lookup type of its own: it answers as GreeterOnly and is cast each time.
struct Unmarked : GreeterOnly {
    int Greet() const override { return 3; }
};

template <class T>
T* Expected(Engine::Component* c) {
    return dynamic_cast<T*>(c);
}

// Every component of the object looked up as each interface and base, twice (the second from what the
// first learned), against what a cast gives.
TEST(Lookup, InterfacesAndBasesMatchACast) {
    ::Test::Harness h;
    Engine::GameObject* go = Engine::GameObject::Create("Mixed");
    Engine::Component* components[] = {go->AddComponent<Plain>(), go->AddComponent<Both>(), go->AddComponent<GreeterOnly>(),
                                       go->AddComponent<Unmarked>()};
    for (int round = 0; round < 2; ++round) {
        for (Engine::Component* c : components) {
            SCOPED_TRACE(c->TypeName());
            EXPECT_EQ(c->As<Greeter>(), Expected<Greeter>(c));
            EXPECT_EQ(c->As<Counter>(), Expected<Counter>(c));
            EXPECT_EQ(c->As<GreeterOnly>(), Expected<GreeterOnly>(c));
            EXPECT_EQ(c->Is<Greeter>(), Expected<Greeter>(c) != nullptr);
        }
    }
    EXPECT_EQ(go->GetComponent<Counter>()->count, 7);
    EXPECT_EQ(go->GetComponent<Greeter>()->Greet(), 2);
    std::vector<int> greetings;
    for (Greeter* g : go->GetComponents<Greeter>()) greetings.push_back(g->Greet());
    EXPECT_EQ(greetings, (std::vector<int>{2, 1, 3}));
}

}  // namespace
