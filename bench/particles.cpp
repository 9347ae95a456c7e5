// 5,000 live particles in 20 systems: one frame's simulation, then the draw data a window's camera pass
// needs from them (camera-facing instances, culled, sorted far to near and batched), on the CPU alone.
// Runs headless: bench_particles.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderSettings.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPerSystem = 250;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Long-lived particles, so the count holds still while they drift, grow and fade like real ones.
std::vector<Engine::ParticleSystem*> BuildSystems(int systems, int perSystem) {
    std::vector<Engine::ParticleSystem*> out;
    for (int i = 0; i < systems; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Effect");
        go->SetActive(false);
        go->transform()->SetPosition({static_cast<float>(i % 5) * 3 - 6, 1, static_cast<float>(i / 5) * 4 + 4});
        auto* ps = go->AddComponent<Engine::ParticleSystem>();
        ps->rateOverTime = 0;
        ps->maxParticles = perSystem;
        ps->startLifetime = {1000, 2000};
        ps->startSpeed = {0.05f, 0.2f};
        ps->startSize = {0.1f, 0.3f};
        ps->startRotation = {0, 360};
        ps->gravity = {0, -0.01f, 0};
        ps->simulationSpace = i % 2 ? Engine::SimulationSpace::World : Engine::SimulationSpace::Local;
        ps->shape.type = Engine::EmitterShapeType::Sphere;
        ps->sizeOverLifetime = Engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
        ps->colorOverLifetime.colorKeys = {{Engine::Color{1, 1, 1}, 0}, {Engine::Color{1, 0.4f, 0.2f}, 1}};
        ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
        go->SetActive(true);
        ps->Emit(perSystem);
        out.push_back(ps);
    }
    return out;
}

void Particles(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogType::Error);
    Engine::RuntimeOptions options;
    options.contentDir = VR_CONTENT_DIR;
    options.headless = true;
    auto runtime = std::make_unique<Engine::Runtime>(options);
    auto* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 4, -8});
    cameraObject->transform()->LookAt({0, 1, 10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    const auto systems = BuildSystems(20, kPerSystem);
    Engine::Render::FrameBuilder builder;
    builder.SetBillboards(true);
    Engine::Render::CameraPass pass;
    double simulate = 0, build = 0;
    int64_t frame = 0;
    for (auto _ : state) {
        // Fresh clouds every ten seconds of game time: left alone over a long run they drift out of
        // the view and the frames would build nothing.
        if (++frame % 600 == 0)
            for (Engine::ParticleSystem* ps : systems) {
                ps->Clear();
                ps->Emit(kPerSystem);
            }
        const auto start = Clock::now();
        for (Engine::ParticleSystem* ps : systems) ps->Simulate(1.0f / 60);
        const auto simulated = Clock::now();
        builder.Build(*camera, {540, 960}, Engine::RenderSettings::Active(), pass);
        benchmark::DoNotOptimize(pass.instances.data());
        simulate += Ms(start, simulated);
        build += Ms(simulated, Clock::now());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["simulate_ms"] = simulate / frames;
    state.counters["draw_data_ms"] = build / frames;
    state.counters["particles"] = static_cast<double>(pass.instances.size() + static_cast<size_t>(pass.culled));
    state.counters["batches"] = static_cast<double>(pass.batches.size());
    runtime.reset();
}
BENCHMARK(Particles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
