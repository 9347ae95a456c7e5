// Frame time with 500 and 2,000 primitive renderers in a 540 x 960 window, the last case with 2,000
// blended particles over them. engine_ms is the engine's own work (culling, level of detail, property
// resolution, sorting, batching, instance packing); submit_ms the time inside the OpenGL calls (instance
// upload and draw calls; a software driver also shades vertices and bins triangles there); fps the
// whole frames a second, unpaced to show the headroom above 60, and once paced to 60 as the game's
// window runs. Needs a display: LP_NUM_THREADS=2 xvfb-run -a bench_render_frame.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/platform/WindowDriver.h"
#include <benchmark/benchmark.h>
#include <array>
#include <memory>

namespace {

using Engine::PrimitiveType;

constexpr std::array kShapes{PrimitiveType::Cube,  PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule,
                             PrimitiveType::Torus, PrimitiveType::Cone,   PrimitiveType::Quad,     PrimitiveType::Cube};

struct Materials {
    std::array<Engine::Material, 6> items{Engine::Material{Engine::ShaderKind::Lit, {0.9f, 0.2f, 0.2f, 1}},
                                          Engine::Material{Engine::ShaderKind::Lit, {0.2f, 0.5f, 0.9f, 1}},
                                          Engine::Material{Engine::ShaderKind::Lit, {0.9f, 0.8f, 0.2f, 1}},
                                          Engine::Material{Engine::ShaderKind::Lit, {0.3f, 0.8f, 0.4f, 1}},
                                          Engine::Material{Engine::ShaderKind::Unlit, {0.8f, 0.3f, 0.8f, 1}},
                                          Engine::Material{Engine::ShaderKind::Unlit, {0.9f, 0.9f, 0.9f, 1}}};
};

// Rows of shapes on the ground, 25 across, all inside the camera's view.
void BuildField(int count, Materials& materials) {
    auto* camera = Engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 20, -25});
    camera->transform()->LookAt({0, 0, 25});
    camera->AddComponent<Engine::Camera>();
    for (int i = 0; i < count; ++i) {
        auto* go = Engine::GameObject::Create("Shape");
        go->transform()->SetPosition({static_cast<float>(i % 25) * 1.2f - 14.4f, 0.5f, static_cast<float>(i / 25) * 1.5f});
        go->transform()->SetEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        go->AddComponent<Engine::MeshFilter>()->SetPrimitive(kShapes[static_cast<size_t>(i) % kShapes.size()]);
        auto* r = go->AddComponent<Engine::MeshRenderer>();
        r->SetSharedMaterial(&materials.items[static_cast<size_t>(i) % materials.items.size()]);
        if (i % 7 == 0) r->SetColor("_BaseColor", {1, 0.5f, 0, 1});
    }
}

// Ten long-lived clouds of soft particles floating over the field.
void BuildParticles(int count) {
    constexpr int kSystems = 10;
    for (int i = 0; i < kSystems && count > 0; ++i) {
        auto* go = Engine::GameObject::Create("Particles");
        go->SetActive(false);
        go->transform()->SetPosition({static_cast<float>(i % 5) * 6 - 12, 2, static_cast<float>(i / 5) * 20 + 10});
        auto* ps = go->AddComponent<Engine::ParticleSystem>();
        ps->rateOverTime = 0;
        ps->maxParticles = count / kSystems;
        ps->startLifetime = 1e6f;
        ps->startSpeed = {0.05f, 0.2f};
        ps->startSize = {0.3f, 0.6f};
        ps->shape.type = Engine::EmitterShapeType::Sphere;
        ps->shape.radius = 3;
        go->SetActive(true);
        ps->Emit(ps->maxParticles);
    }
}

void RenderFrame(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogType::Error);
    auto driver = Engine::CreateWindowDriver({540, 960, "render_frame", state.range(2) != 0});
    if (!driver) {
        state.SkipWithError(("no window (" + Engine::WindowDriverError() + "); run under xvfb-run").c_str());
        return;
    }
    Engine::RuntimeOptions options;
    options.contentDir = VR_CONTENT_DIR;
    options.headless = false;
    auto runtime = std::make_unique<Engine::Runtime>(options);
    Materials materials;
    BuildField(static_cast<int>(state.range(0)), materials);
    BuildParticles(static_cast<int>(state.range(1)));
    auto* renderer = runtime->GetModule<Engine::Render::RenderModule>();
    float delta = 0;
    for (int warm = 0; warm < 10; ++warm) {
        driver->BeginFrame(delta);
        runtime->Frame(1.0f / 60);
        driver->EndFrame();
    }
    double prepare = 0, submit = 0;
    for (auto _ : state) {
        driver->BeginFrame(delta);
        runtime->Frame(1.0f / 60);
        driver->EndFrame();
        prepare += renderer->stats().prepareMs;
        submit += renderer->stats().submitMs;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = prepare / frames;
    state.counters["submit_ms"] = submit / frames;
    state.counters["draws"] = static_cast<double>(renderer->stats().draws);
    state.counters["batches"] = static_cast<double>(renderer->stats().batches);
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    runtime.reset();
}
BENCHMARK(RenderFrame)->ArgNames({"renderers", "particles", "paced"})
    ->Args({500, 0, 0})
    ->Args({2000, 0, 0})
    ->Args({2000, 2000, 0})
    ->Args({2000, 2000, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
