#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/feedback/FeedbackBase.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventManager.h"
#include "game/shooting/Bullet.h"
#include "game/track/Interactable.h"
#include "game/track/ModuleDamageable.h"
#include "tests/harness/Harness.h"
#include <functional>
#include <string>

namespace TrackTest {

using Corvane::Game::Interactable;
using Corvane::Game::ModuleDamageable;
using Engine::GameObject;
using Engine::Vec3;

// Counts the plays of the sequence it sits in.
class CountingFeedback : public Engine::FeedbackBase {
    VR_COMPONENT(CountingFeedback)
public:
    void OnPlay(Vec3, float) override { ++plays; }
    int plays = 0;
};

inline constexpr int kRunnerLayer = 3;
inline const char* const kRunnerTag = "Player";

// Track objects on a headless engine over the game's content, with an event bus; every object is
// built inactive, wired, then woken, as a scene file would build it.
struct TrackRig {
    TrackRig() { Wake(Make("Bus"))->AddComponent<Corvane::Managers::EventManager>(); }

    static GameObject* Make(const std::string& name, Vec3 position = Vec3(0), GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetPosition(position);
        return go;
    }
    static GameObject* Wake(GameObject* go) {
        go->SetActive(true);
        return go;
    }

    // A sequence whose plays `CountingFeedback::plays` counts.
    static CountingFeedback* Feedback(const std::string& name) {
        GameObject* go = Wake(Make(name));
        go->AddComponent<Engine::FeedbackSequence>();
        return go->AddComponent<CountingFeedback>();
    }
    static Engine::FeedbackSequence* SequenceOf(CountingFeedback* f) { return f->GetComponent<Engine::FeedbackSequence>(); }

    // An interactable of type T with a 1 × 2 × 1 trigger box that answers the runner's layer and tag.
    template <class T = Interactable>
    static T* MakeTrackObject(GameObject* go) {
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1, 2, 1});
        T* object = go->AddComponent<T>();
        object->m_InteractionLayers.value = 1u << kRunnerLayer;
        object->m_InteractionTags = {kRunnerTag};
        object->m_Colliders = {Engine::Ref<Engine::Collider>(box)};
        return object;
    }

    static ModuleDamageable* AddDamage(GameObject* go, ModuleDamageable::HealthType type, float maxHealth = 100) {
        auto* module = go->AddComponent<ModuleDamageable>();
        module->m_UseModule = true;
        module->m_HealhType = type;
        module->m_MaxHealth = maxHealth;
        return module;
    }

    // A collider standing for the runner's, with the given layer and tag.
    static Engine::Collider* Toucher(int layer = kRunnerLayer, const std::string& tag = kRunnerTag) {
        GameObject* go = Make("Toucher", {0, 0, -5});
        go->SetLayer(layer);
        go->SetTag(tag);
        auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
        Wake(go);
        return capsule;
    }

    // A bullet carrying `value`, flying nowhere: hits are handed over by the test.
    static Corvane::Game::Bullet* MakeBullet(float value) {
        GameObject* go = Make("Bullet");
        auto* bullet = go->AddComponent<Corvane::Game::Bullet>();
        bullet->m_Value = value;
        Wake(go);
        return bullet;
    }

    void Step(int frames = 1) { h.Step(frames); }

    Test::Harness h{VR_CONTENT_DIR};
};

}  // namespace TrackTest
