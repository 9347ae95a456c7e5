/*
 * Shared set-up for feedback tests: an object carrying a sequence and one feedback, played through
 * the sequence as in the game.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "tests/harness/Harness.h"
#include <string>

namespace FeedbacksTest {

inline std::string Fixture() { return ::Test::FixtureDir("feedbacks"); }

// One feedback of type T on a sequence of its own.
template <class T>
struct Rig {
    // Declaration order matters: the two components below are added to this object by their own
    // initialisers.
    Engine::GameObject* go = Engine::GameObject::Create("Feedbacks");
    Engine::FeedbackSequence* sequence = go->AddComponent<Engine::FeedbackSequence>();
    T* feedback = go->AddComponent<T>();

    // The play position is the object's position at the time of the call.
    void Play(float intensity = 1) { sequence->PlayFeedbacksAt(go->transform()->position(), intensity); }
    void Backwards() { sequence->direction = Engine::SequenceDirection::Backwards; }
};

inline Engine::GameObject* MakeAt(const char* name, Engine::Vec3 position) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go;
}

}  // namespace FeedbacksTest
