// One physics step of the simulation area with 200 fragments riding its conveyor and 100 bullets
// flying at its blocks and bullet shield. The fragments are the blocks' own, broken off and set on
// the belt as play does; any that near the pipe go back to the belt's start, and bullets that were
// retired or dropped are fired again, so every step carries the same load.
// The time is that of the fixed step alone, from the step's first fixed update to the routines that
// wait for the step's end.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/shooting/Bullet.h"
#include "game/simulation/ConveyorObjects.h"
#include "game/simulation/SimulationCollectible.h"
#include "StepClock.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Corvane::Game::Bullet;
using Corvane::Game::ConveyorObjects;
using Corvane::Game::SimulationCollectible;

constexpr float kStep = 0.02f;
constexpr int kFragments = 200;
constexpr int kBullets = 100;
constexpr float kBulletSpeed = 40;
// Short of the pipe's mouth, which would swallow them.
constexpr float kBeltEnd = 22;
constexpr float kBeltStart = 8;

struct Area {
    Area() {
        Engine::Log::SetLevel(Engine::LogType::Error);
        Engine::RuntimeOptions options;
        options.contentDir = VR_CONTENT_DIR;
        runtime = std::make_unique<Engine::Runtime>(options);
        clock = Engine::GameObject::Create("StepClock")->AddComponent<StepClock>();
        blocks.push_back(Engine::Instantiate({"Simulation/SimulationArea"})->GetComponentInChildren<SimulationCollectible>());
        // Three blocks hold enough fragments; the two more stand beside the first.
        for (float x : {-1.0f, 1.5f})
            blocks.push_back(Engine::Instantiate({"Simulation/SimulationBlock"}, {x, 0, -6}, Engine::Quat(1, 0, 0, 0))
                                 ->GetComponent<SimulationCollectible>());
        Frames(2);
        BreakEveryLayer();
        Frames(120);  // thrown, then eased onto the belt
        for (ConveyorObjects* piece : fragments) Recycle(*piece);
        MakeBullets();
        Frames(10);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Frame(kStep);
    }

    void BreakEveryLayer() {
        for (SimulationCollectible* block : blocks)
            for (int layer = 0; layer < SimulationCollectible::kLayerCount && static_cast<int>(fragments.size()) < kFragments; ++layer) {
                Engine::GameObject* fracture = block->m_Fractures[static_cast<size_t>(layer)].Get();
                for (int i = 0; i < fracture->transform()->childCount() && static_cast<int>(fragments.size()) < kFragments; ++i)
                    fragments.push_back(fracture->transform()->GetChild(i)->gameObject()->GetComponent<ConveyorObjects>());
                block->BreakLayer(layer);
            }
        if (static_cast<int>(fragments.size()) < kFragments) throw std::runtime_error("the blocks hold too few fragments");
    }

    // Spread along the belt again once it nears the pipe.
    void Recycle(ConveyorObjects& piece) {
        Engine::Transform* t = piece.transform();
        const Engine::Vec3 p = t->position();
        if (p.z < kBeltEnd) return;
        t->SetPosition({p.x, p.y, kBeltStart + static_cast<float>(m_NextSlot++ % 14)});
        piece.rb->SetVelocity({0, 0, 0});
    }

    void MakeBullets() {
        for (int i = 0; i < kBullets; ++i) {
            Engine::GameObject* go = Engine::Instantiate({"Shooting/Bullets/Slug"});
            bullets.push_back(go->GetComponent<Bullet>());
            Fire(*bullets.back(), i);
        }
    }

    // From a grid in front of the blocks, straight ahead at the blocks and the shield.
    void Fire(Bullet& bullet, int lane) {
        Engine::GameObject* go = bullet.gameObject();
        go->SetActive(true);
        const float x = static_cast<float>(lane % 10) * 0.6f - 4;
        const float y = static_cast<float>(lane / 10 % 5) * 0.5f + 0.5f;
        const float z = -14 - static_cast<float>(lane / 50) * 3;
        go->transform()->SetPosition({x, y, z});
        go->transform()->SetRotation(Engine::Quat(1, 0, 0, 0));
        bullet.m_Rb->SetVelocity({0, 0, kBulletSpeed});
    }

    void Refill() {
        for (ConveyorObjects* piece : fragments) Recycle(*piece);
        for (int i = 0; i < kBullets; ++i) {
            Bullet& b = *bullets[static_cast<size_t>(i)];
            if (!b.gameObject()->activeSelf() || b.transform()->position().y < 0 || b.transform()->position().z > 30) Fire(b, i);
        }
    }

    std::unique_ptr<Engine::Runtime> runtime;
    StepClock* clock = nullptr;
    std::vector<SimulationCollectible*> blocks;
    std::vector<ConveyorObjects*> fragments;
    std::vector<Bullet*> bullets;
    int m_NextSlot = 0;
};

void StepWith200FragmentsAnd100Bullets(benchmark::State& state) {
    Area area;
    for (auto _ : state) {
        area.Refill();
        area.runtime->Frame(kStep);
        state.SetIterationTime(area.clock->lastSeconds);
    }
    int onBelt = 0;
    for (ConveyorObjects* piece : area.fragments) onBelt += piece->gameObject()->layer() == ConveyorObjects::kConveyorLayer;
    state.counters["fragments_on_belt"] = onBelt;
}

}  // namespace

BENCHMARK(StepWith200FragmentsAnd100Bullets)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
