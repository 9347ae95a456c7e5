/*
 * Builds small scenes for the physics tests and records the hooks their objects receive. A test
 * assembles objects with MakeBox and MakeKinematic, attaches a log, advances the harness in steps
 * of 0.02 s and then takes what was heard. The logs of all objects feed one shared list, which
 * keeps the order of calls across objects. That list outlives a Harness, so events left by one
 * scene stay in it until somebody takes them.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/harness/Harness.h"
#include <functional>
#include <string>
#include <vector>

namespace Test {

inline std::string PhysicsFixture() { return FixtureDir("physics"); }

// Writes "<object>.<hook>(<other object>)" for every trigger and contact hook it receives.
class HookLog : public Engine::Component {
    VR_COMPONENT(HookLog)
public:
    // The list is a function-local static, created on first use and shared by all test files
    // linked into the same program.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    // Copies the list before clearing it, so each event is handed out once and the next call
    // starts from empty.
    static std::vector<std::string> Take() {
        auto out = Events();
        Events().clear();
        return out;
    }

    // Runs after the hook is written down, to act from inside it.
    std::function<void(const std::string& hook)> react;
    Engine::Collision lastCollision;

    void OnTriggerEnter(Engine::Collider& o) override { Note("OnTriggerEnter", o); }
    void OnTriggerStay(Engine::Collider& o) override { Note("OnTriggerStay", o); }
    void OnTriggerExit(Engine::Collider& o) override { Note("OnTriggerExit", o); }
    void OnCollisionEnter(const Engine::Collision& c) override { NoteCollision("OnCollisionEnter", c); }
    void OnCollisionStay(const Engine::Collision& c) override { NoteCollision("OnCollisionStay", c); }
    void OnCollisionExit(const Engine::Collision& c) override { NoteCollision("OnCollisionExit", c); }

private:
    void Note(const char* hook, Engine::Collider& other) {
        Events().push_back(name() + "." + hook + "(" + other.name() + ")");
        if (react) react(hook);
    }
    void NoteCollision(const char* hook, const Engine::Collision& c) {
        // Stored before Note runs, so react already sees the contacts of this collision.
        lastCollision = c;
        Note(hook, *c.collider);
    }
};

inline Engine::GameObject* MakeBox(const std::string& name, Engine::Vec3 position, Engine::Vec3 size = {1, 1, 1},
                                   bool trigger = false) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

inline Engine::Rigidbody* MakeKinematic(Engine::GameObject* go) {
    auto* rb = go->AddComponent<Engine::Rigidbody>();
    rb->SetIsKinematic(true);
    return rb;
}

inline HookLog* Log(Engine::GameObject* go) { return go->AddComponent<HookLog>(); }

// One physics step per frame.
inline void FixedStep(Harness& h, int steps = 1) { h.Step(steps, 0.02f); }

}  // namespace Test
