// One physics step of a busy level: 300 bullets each sweeping a sphere of radius 0.2 over 0.5 units
// against 500 static boxes (100 of them trigger gates), and a kinematic runner passing the gates;
// and a pool of 300 trigger bullets of which 20 are put away and 20 fired again every step.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "ThreadClock.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Vec3;

constexpr float kStep = 0.02f;
constexpr float kTrack = 200;

// A fixed sequence, so every run builds the same level.
struct Lcg {
    uint32_t state = 12345;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

struct Runner : Engine::Component {
    VR_COMPONENT(Runner)
public:
    int hooks = 0;
    void FixedUpdate() override {
        Vec3 p = transform()->position() + Vec3(0, 0, 10 * kStep);
        if (p.z > kTrack) p.z = 0;
        transform()->SetPosition(p);
    }
    void OnTriggerEnter(Engine::Collider&) override { ++hooks; }
    void OnTriggerStay(Engine::Collider&) override { ++hooks; }
    void OnTriggerExit(Engine::Collider&) override { ++hooks; }
};

// Flies 25 units per second ahead of the runner; starts again at the runner on a hit or after 40 units.
struct Bullet : Engine::Component {
    VR_COMPONENT(Bullet)
public:
    Engine::Transform* runner = nullptr;
    Vec3 offset{0, 0, 0};
    float travelled = 0;
    int hits = 0;
    void FixedUpdate() override {
        Engine::RaycastHit hit;
        const Vec3 p = transform()->position();
        if (Engine::Physics::SphereCast(p, 0.2f, {0, 0, 1}, hit, 0.5f) || travelled > 40) {
            hits += travelled <= 40;
            travelled = 0;
            transform()->SetPosition(runner->position() + offset);
            return;
        }
        travelled += 0.5f;
        transform()->SetPosition(p + Vec3(0, 0, 0.5f));
    }
};

struct Level {
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<Bullet*> bullets;
    Runner* runner = nullptr;
};

Level Build() {
    Level level;
    Engine::RuntimeOptions options;
    options.contentDir = VR_CONTENT_DIR;
    Engine::Log::SetLevel(Engine::LogType::Error);
    level.runtime = std::make_unique<Engine::Runtime>(options);
    Lcg random;
    for (int i = 0; i < 400; ++i) {
        GameObject* obstacle = GameObject::Create("Obstacle");
        const float side = i % 2 ? 1.0f : -1.0f;
        obstacle->transform()->SetPosition({side * random.Next(1.2f, 5), random.Next(0, 2), random.Next(0, kTrack)});
        obstacle->AddComponent<Engine::BoxCollider>()->SetSize({random.Next(0.5f, 1.5f), 1, random.Next(0.5f, 1.5f)});
    }
    for (int i = 0; i < 100; ++i) {
        GameObject* gate = GameObject::Create("Gate");
        gate->transform()->SetPosition({0, 1, 2.0f * static_cast<float>(i)});
        auto* box = gate->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 0.5f});
        box->SetIsTrigger(true);
    }
    GameObject* runner = GameObject::Create("Runner");
    runner->transform()->SetPosition({0, 1, 0});
    runner->AddComponent<Engine::CapsuleCollider>()->SetRadius(0.4f);
    runner->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    level.runner = runner->AddComponent<Runner>();
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Bullet");
        auto* bullet = go->AddComponent<Bullet>();
        bullet->runner = runner->transform();
        bullet->offset = {random.Next(-3, 3), random.Next(0.5f, 1.5f), 0.5f};
        bullet->travelled = random.Next(0, 40);
        go->transform()->SetPosition(runner->transform()->position() + bullet->offset + Vec3(0, 0, bullet->travelled));
        level.bullets.push_back(bullet);
    }
    // Past the first wrap, so the broadphase and every bullet are in their steady state.
    for (int i = 0; i < 1200; ++i) level.runtime->Frame(kStep);
    return level;
}

// A frame of exactly one fixed step: the bullets' sweeps, the world step, the hooks.
void StepWith300Sweeps(benchmark::State& state) {
    Level level = Build();
    auto hits = [&level] {
        int n = 0;
        for (Bullet* b : level.bullets) n += b->hits;
        return n;
    };
    const int hitsBefore = hits();
    const int hooksBefore = level.runner->hooks;
    for (auto _ : state) level.runtime->Frame(kStep);
    const auto steps = static_cast<double>(state.iterations());
    state.counters["hits_per_step"] = static_cast<double>(hits() - hitsBefore) / steps;
    state.counters["runner_hooks_per_step"] = static_cast<double>(level.runner->hooks - hooksBefore) / steps;
}
BENCHMARK(StepWith300Sweeps)->Unit(benchmark::kMicrosecond);

// The same step without bullets: the world, the runner and its hooks.
void StepWithoutSweeps(benchmark::State& state) {
    Level level = Build();
    for (Bullet* b : level.bullets) b->gameObject()->SetActive(false);
    for (auto _ : state) level.runtime->Frame(kStep);
}
BENCHMARK(StepWithoutSweeps)->Unit(benchmark::kMicrosecond);

// The 300 sweeps alone, from where the bullets stand.
void Sweeps300(benchmark::State& state) {
    Level level = Build();
    std::vector<Vec3> from;
    for (Bullet* b : level.bullets) from.push_back(b->transform()->position());
    int hits = 0;
    for (auto _ : state) {
        for (const Vec3& p : from) {
            Engine::RaycastHit hit;
            hits += Engine::Physics::SphereCast(p, 0.2f, {0, 0, 1}, hit, 0.5f);
        }
    }
    state.counters["hits_per_300"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(Sweeps300)->Unit(benchmark::kMicrosecond);

// A pooled bullet: a kinematic trigger sphere flying ahead, counting the gates it passes.
struct PooledBullet : Engine::Component {
    VR_COMPONENT(PooledBullet)
public:
    int gates = 0;
    void FixedUpdate() override { transform()->SetPosition(transform()->position() + Vec3(0, 0, 0.5f)); }
    void OnTriggerEnter(Engine::Collider&) override { ++gates; }
};

constexpr int kPool = 300;
constexpr int kRotation = 20;
// Unnamed in the project settings, so it meets the gates' layer; bullets pass through each other.
constexpr int kBulletLayer = 3;

// Each step the oldest group of 20 goes back to the pool and the group put away the step before is
// fired again from the runner; the other 260 fly on.
void PooledBulletRotation(benchmark::State& state) {
    Level level = Build();
    for (Bullet* b : level.bullets) b->gameObject()->SetActive(false);
    std::vector<PooledBullet*> pool;
    Lcg random;
    Engine::Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    for (int i = 0; i < kPool; ++i) {
        GameObject* go = GameObject::Create("PooledBullet");
        go->SetLayer(kBulletLayer);
        auto* sphere = go->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        sphere->SetIsTrigger(true);
        go->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        pool.push_back(go->AddComponent<PooledBullet>());
    }
    const Engine::Transform* runner = level.runner->transform();
    int step = 0;
    auto rotate = [&] {
        const int groups = kPool / kRotation;
        const int away = step % groups, back = (step + groups - 1) % groups;
        for (int i = 0; i < kRotation; ++i) {
            pool[static_cast<size_t>(away * kRotation + i)]->gameObject()->SetActive(false);
            PooledBullet* b = pool[static_cast<size_t>(back * kRotation + i)];
            b->transform()->SetPosition(runner->position() + Vec3(random.Next(-3, 3), random.Next(0.5f, 1.5f), 0.5f));
            b->gameObject()->SetActive(true);
        }
        ++step;
    };
    for (int i = 0; i < 200; ++i) {
        rotate();
        level.runtime->Frame(kStep);
    }
    std::vector<double> steps;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        rotate();
        level.runtime->Frame(kStep);
        const double seconds = ThreadSeconds() - start;
        state.SetIterationTime(seconds);
        steps.push_back(seconds * 1e6);
    }
    std::sort(steps.begin(), steps.end());
    const double median = steps[steps.size() / 2];
    state.counters["median_step_us"] = median;
    state.counters["p99_step_us"] = steps[steps.size() * 99 / 100];
    state.counters["slowest_step_us"] = steps.back();
    state.counters["slowest_over_median"] = steps.back() / median;
    int gates = 0;
    for (PooledBullet* b : pool) gates += b->gates;
    state.counters["gates_passed"] = gates;
}
BENCHMARK(PooledBulletRotation)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
