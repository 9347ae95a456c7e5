/*
 * Checks that a CollisionEmitter hands the engine's collision and trigger notifications to the
 * callbacks set on it, together with its own object. Emitter fills the callbacks with writers to a
 * shared list of strings, Pass moves a runner through a target, and the tests compare the list
 * with the expected order. Whether the target is solid or a trigger decides which family of
 * callbacks fires. The last test leaves the target's callbacks unset and listens from the runner's
 * side.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Collider2D.h"
#include "game/core/CollisionEmitter.h"
#include "tests/harness/Harness.h"
#include <algorithm>
#include <gtest/gtest.h>

using Corvane::Core::CollisionEmitter;
using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace CollisionEmitterTest {

GameObject* MakeBox(const std::string& name, float z, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    go->AddComponent<Engine::BoxCollider>()->SetIsTrigger(trigger);
    return go;
}

// Every callback writes "<callback>(<other>, <emitter's object>)".
CollisionEmitter* Emitter(GameObject* go, Strings& out) {
    // The callbacks keep a reference to out, so the list has to live through the steps in which
    // this emitter can fire.
    auto* emitter = go->AddComponent<CollisionEmitter>();
    auto contact = [&out](const char* what) {
        // The literal's pointer is copied into the inner lambda, because the parameter what is
        // gone once contact returns.
        return [&out, what](const Engine::Collision& c, GameObject* self) {
            out.push_back(std::string(what) + "(" + c.gameObject()->name() + ", " + self->name() + ")");
        };
    };
    auto trigger = [&out](const char* what) {
        return [&out, what](Engine::Collider& other, GameObject* self) {
            out.push_back(std::string(what) + "(" + other.name() + ", " + self->name() + ")");
        };
    };
    emitter->onCollisionEnter = contact("onCollisionEnter");
    emitter->onCollisionStay = contact("onCollisionStay");
    emitter->onCollisionExit = contact("onCollisionExit");
    emitter->onTriggerEnter = trigger("onTriggerEnter");
    emitter->onTriggerStay = trigger("onTriggerStay");
    emitter->onTriggerExit = trigger("onTriggerExit");
    emitter->onTriggerEnter2D = [&out](Engine::Collider2D& other, GameObject* self) {
        out.push_back("onTriggerEnter2D(" + other.name() + ", " + self->name() + ")");
    };
    return emitter;
}

// A kinematic runner stepped through z = 3 .. 7 past an object at z = 5, one physics step per frame.
Strings Pass(::Test::Harness& h, bool solidTarget) {
    Strings out;
    // The flag is inverted because MakeBox asks for a trigger: a solid target yields contacts, a
    // non-solid one trigger notifications.
    Emitter(MakeBox("Target", 5, !solidTarget), out);
    GameObject* runner = MakeBox("Runner", 4, false);
    runner->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    // At 3 the boxes are apart, at 4.5 they first overlap (enter), at 5 and 5.5 they still do (two
    // stays), and at 7 they have parted (exit). The runner is created at 4 but moved to 3 before
    // the first step, so no step sees it there.
    for (float z : {3.0f, 4.5f, 5.0f, 5.5f, 7.0f}) {
        runner->transform()->SetPosition({0, 0, z});
        h.Step(1, 0.02f);
    }
    return out;
}

TEST(CollisionEmitter, ForwardsTriggerNotificationsWithItsObject) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    EXPECT_EQ(Pass(h, false), (Strings{"onTriggerEnter(Runner, Target)", "onTriggerStay(Runner, Target)",
                                       "onTriggerStay(Runner, Target)", "onTriggerExit(Runner, Target)"}));
}

TEST(CollisionEmitter, ForwardsContactNotificationsWithItsObject) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    // The same path as for the trigger gives the same four phases, now through the contact
    // callbacks.
    EXPECT_EQ(Pass(h, true), (Strings{"onCollisionEnter(Runner, Target)", "onCollisionStay(Runner, Target)",
                                      "onCollisionStay(Runner, Target)", "onCollisionExit(Runner, Target)"}));
}

TEST(CollisionEmitter, ForwardsTwoDimensionalTriggerEntries) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    Strings out;
    GameObject* area = GameObject::Create("Area");
    area->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
    Emitter(area, out);
    GameObject* coin = GameObject::Create("Coin");
    // Both boxes are 1 wide, so at a distance of 5 they are well apart and the first step records
    // nothing.
    coin->transform()->SetPosition({5, 0, 0});
    coin->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
    coin->AddComponent<Engine::Rigidbody2D>();
    h.Step();
    // At 0.5 the coin spans 0 to 1 and the area -0.5 to 0.5, so they overlap. Two steps follow,
    // yet the entry must be reported once.
    coin->transform()->SetPosition({0.5f, 0, 0});
    h.Step(2);
    EXPECT_EQ(out, (Strings{"onTriggerEnter2D(Coin, Area)"}));
}

// The runner's own emitter shows that the contacts happened; a call of an unset callback would throw
// inside the physics hook, which the harness reports as a failure.
TEST(CollisionEmitter, UnsetCallbacksAreSkipped) {
    // Both kinds of target are tried, each in a new harness, so the first pair of boxes is gone
    // when the second is made.
    for (bool solid : {false, true}) {
        ::Test::Harness h(::Test::FixtureDir("core"));
        MakeBox("Target", 5, !solid)->AddComponent<CollisionEmitter>();
        GameObject* runner = MakeBox("Runner", 3, false);
        runner->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        Strings heard;
        Emitter(runner, heard);
        for (float z : {3.0f, 4.5f, 5.0f, 5.5f, 7.0f}) {
            runner->transform()->SetPosition({0, 0, z});
            h.Step(1, 0.02f);
        }
        // The names are the other way round from the tests above, since here the runner holds the
        // listening emitter and the target is the other object.
        const char* enter = solid ? "onCollisionEnter(Target, Runner)" : "onTriggerEnter(Target, Runner)";
        EXPECT_NE(std::find(heard.begin(), heard.end(), enter), heard.end()) << (solid ? "solid" : "trigger");
    }
}

}  // namespace CollisionEmitterTest
