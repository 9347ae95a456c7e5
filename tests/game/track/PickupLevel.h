#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/FindObjectsOfType.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "tests/game/runner/RunnerLevel.h"
#include <string>

namespace PickupTest {

// The first level in play, with the objects placed on it at hand.
struct PickupLevel : RunnerTest::RunnerLevel {
    PickupLevel() { Play(); }

    Corvane::Game::RunnerShooterController& shooter() { return *runner().m_RunnerShooterController; }
    float& year() { return shooter().m_ShootData.m_Year; }
    Engine::Collider& runnerCollider() { return *runner().gameObject()->GetComponentInChildren<Engine::CapsuleCollider>(); }

    // The placed object of type T whose scene object has this name (the first of its type without one).
    template <class T>
    static T* Placed(const std::string& name = "") {
        for (T* object : Corvane::Core::Utilities::FindObjectsOfType<T>())
            if (name.empty() || object->gameObject()->name() == name) return object;
        return nullptr;
    }

    // A bullet carrying damage 1, handed to the target by the test as the sweep would.
    static Corvane::Game::Bullet* MakeBullet() {
        Engine::GameObject* go = Engine::GameObject::Create("Test Bullet");
        auto* bullet = go->AddComponent<Corvane::Game::Bullet>();
        bullet->m_Value = 1;
        return bullet;
    }
    template <class T>
    static void Shoot(T* target, int times = 1) {
        for (int i = 0; i < times; ++i) target->Damage(MakeBullet(), target->transform()->position());
    }

    bool KnockedBack() { return follower().direction() == Engine::SplineDirection::Backward; }
    int ExpTexts() { return static_cast<int>(shooter().m_ExpSpawnPoint->childCount()); }
};

}  // namespace PickupTest
