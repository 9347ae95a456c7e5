// One physics step of the first level with 300 live bullets of the shipped templates: pooled, fired by
// the carried weapon, each sweeping a sphere every step, some meeting gates, the rest the range wall.
// Each bullet leaves from its own lane of a grid over the road, so the 300 fly spread out as the
// volleys of a long run do, not as one stream out of a single muzzle.
// The time is that of the fixed step alone (the bullets' sweeps and the physics engine's step),
// the CPU time from the step's first fixed update to the routines that wait for the step's end.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Layers.h"
#include "engine/spline/SplineFollower.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/game_flow/Pooler.h"
#include "game/game_flow/ActionWaitPlayerAct.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/IDamageable.h"
#include "StepClock.h"
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <stdlib.h>

namespace {

using Corvane::Game::BaseShooter;
using Corvane::Game::Bullet;
using Corvane::Game::RunnerShooterController;
using Corvane::Managers::GameManager;

constexpr float kStep = 0.02f;
constexpr int kLiveBullets = 300;

// Stands for a gate: takes the bullet and retires it, as a gate does.
class Gate : public Engine::Component, public Corvane::Game::IDamageable {
    VR_COMPONENT(Gate)
public:
    void Damage(Bullet* bullet, Engine::Vec3) override {
        ++hits;
        bullet->Deactive();
    }
    int64_t hits = 0;
};

template <class A>
A& ActionOf(const char* state) {
    return *dynamic_cast<A*>(Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem(state)->m_Action.Get());
}

struct Level {
    Level() : data(MakeDataDir()) {
        Engine::Log::SetLevel(Engine::LogType::Error);
        Engine::RuntimeOptions options;
        options.contentDir = VR_CONTENT_DIR;
        options.dataDir = data;
        runtime = std::make_unique<Engine::Runtime>(options);
        Engine::SceneManager::LoadScene("Boot");
        StepUntil([] { return GameManager::Instance() && GameManager::Instance()->m_State == GameManager::State::WaitingTapToPlay; });
        ActionOf<Corvane::LevelLoop::ActionWaitPlayerAct>("WaitPlayerAct").m_IsActive = true;
        ActionOf<Corvane::LevelLoop::ActionWaitTapToPlay>("WaitTapToPlay").m_IsTapToPlayPassed = true;
        StepUntil([] { return GameManager::Instance()->m_State == GameManager::State::WaitingPlayerAct; });
        GameManager::Instance()->m_IsPlayerAct = true;
        StepUntil([] { return GameManager::Instance()->m_State == GameManager::State::Playing; });
        Frames(30);
        controller = Corvane::Game::FindRunnerShooterController();
        if (!controller || !controller->GetCurrentShooter()) throw std::runtime_error("no weapon on the first level");
        // The runner stands, so the gates stay in reach; the weapon's own cadence is switched off.
        Corvane::Managers::LevelManager::Instance()->m_Runner->m_SplineController->SetEnabled(false);
        controller->m_AllowShoot = false;
        clock = Engine::GameObject::Create("StepClock")->AddComponent<StepClock>();
        PlaceGates();
        UseBigPool();
        controller->m_ShootData.m_Range = 20;
        Frames(1);
        shot = controller->m_ShootData;
        shot.m_Spread = 1;
    }
    ~Level() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    static std::string MakeDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "volleyrun-bullets-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }
    template <class F>
    void StepUntil(F done) {
        for (int i = 0; i < 3000 && !done(); ++i) runtime->Frame(kStep);
        if (!done()) throw std::runtime_error("the first level did not reach play");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Frame(kStep);
    }

    // Two rows of gates across part of the road; the lanes they leave open lead to the range wall.
    void PlaceGates() {
        Engine::Transform* muzzle = controller->GetCurrentShooter()->m_Spreads[0].m_Points[0].Get();
        const int layer = Engine::Layers::NameToLayer("Interactable");
        for (int row = 0; row < 3; ++row)
            for (int lane = 0; lane < 5; ++lane) {
                auto* gate = Engine::GameObject::Create("Gate");
                gate->SetLayer(layer);
                const Engine::Vec3 side = muzzle->right() * (static_cast<float>(lane - 2) * 1.6f + static_cast<float>(row) * 0.5f);
                gate->transform()->SetPosition(muzzle->position() + muzzle->forward() * (6.0f + 5.0f * static_cast<float>(row)) + side);
                gate->transform()->SetRotation(muzzle->rotation());
                gate->AddComponent<Engine::BoxCollider>()->SetSize({0.35f, 3, 0.4f});
                gates.push_back(gate->AddComponent<Gate>());
            }
    }

    // The weapon's bullets come from a pool of the shipped template big enough for 300 in flight.
    void UseBigPool() {
        auto* object = Engine::GameObject::Create("BenchPools");
        object->SetActive(false);
        auto* pooler = object->AddComponent<Corvane::Managers::Pooler>();
        Corvane::Managers::Pool pool;
        pool.m_ObjectTemplate = {"Shooting/Bullets/Slug"};
        pool.m_PoolSize = kLiveBullets + 30;
        pooler->m_Pools.push_back(pool);
        object->SetActive(true);
        pool_ = pooler;
        BaseShooter* weapon = controller->GetCurrentShooter();
        weapon->m_Pooler = pooler;
        weapon->m_BulletPoolIndex = 0;
        bullets = Corvane::Managers::LevelManager::Instance()->m_PoolObjectsContainer->gameObject()
                      ->GetComponentsInChildren<Bullet>(true);
    }

    int Live() const {
        int live = 0;
        for (Bullet* b : bullets) live += b->gameObject()->activeSelf();
        return live;
    }
    // Single shots until `target` bullets fly, each moved on to the start of the next lane.
    void Refill(int target) {
        Engine::Transform* muzzle = controller->GetCurrentShooter()->m_Spreads[0].m_Points[0].Get();
        for (int live = Live(); live < target; ++live) {
            controller->GetCurrentShooter()->Shoot(shot);
            Engine::GameObject* fired = pool_->m_Pools[0].m_PooledObjects.back().Get();
            const int lane = m_NextLane++ % 60;
            const Engine::Vec3 offset = muzzle->right() * (static_cast<float>(lane % 15) * 0.5f - 3.5f) +
                                        muzzle->up() * (static_cast<float>(lane / 15) * 0.4f - 0.6f);
            fired->transform()->SetPosition(muzzle->position() + offset);
        }
    }
    int64_t GateHits() const {
        int64_t hits = 0;
        for (Gate* g : gates) hits += g->hits;
        return hits;
    }

    std::string data;
    std::unique_ptr<Engine::Runtime> runtime;
    RunnerShooterController* controller = nullptr;
    StepClock* clock = nullptr;
    std::vector<Gate*> gates;
    std::vector<Bullet*> bullets;
    Corvane::Game::ShootData shot;
    Corvane::Managers::Pooler* pool_ = nullptr;
    int m_NextLane = 0;
};

void StepOf(benchmark::State& state, int target) {
    Level level;
    level.Refill(target);
    level.Frames(60);  // every bullet past its first use and its muzzle effect
    int64_t liveSum = 0;
    const int64_t hitsBefore = level.GateHits();
    for (auto _ : state) {
        level.Refill(target);
        liveSum += level.Live();
        level.runtime->Frame(kStep);
        state.SetIterationTime(level.clock->lastSeconds);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["live_bullets"] = static_cast<double>(liveSum) / steps;
    state.counters["gate_hits_per_step"] = static_cast<double>(level.GateHits() - hitsBefore) / steps;
    state.counters["per_bullet"] = benchmark::Counter(static_cast<double>(liveSum),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void StepWith300Bullets(benchmark::State& state) { StepOf(state, kLiveBullets); }
void StepWithoutBullets(benchmark::State& state) { StepOf(state, 0); }

}  // namespace

BENCHMARK(StepWith300Bullets)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StepWithoutBullets)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
