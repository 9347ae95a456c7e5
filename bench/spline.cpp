// Spline queries: the nearest point on a 100-control-point path, and the update of 1,000 followers.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions o;
    o.contentDir = std::string(VR_FIXTURE_DIR) + "/bench";
    o.headless = true;
    Engine::Log::SetLevel(Engine::LogType::Error);
    return o;
}

// A winding track like a level's: control points 8 units apart, swinging left and right.
Engine::SplinePath* MakeTrack(int points) {
    auto* path = Engine::GameObject::Create("Track")->AddComponent<Engine::SplinePath>();
    std::vector<Engine::SplineControlPoint> cps;
    for (int i = 0; i < points; ++i) cps.push_back({{6.0f * std::sin(i * 0.7f), 0, 8.0f * i}, {0, 1, 0}});
    path->SetControlPoints(cps);
    path->length();
    return path;
}

void NearestPoint(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    const Engine::SplinePath* path = MakeTrack(static_cast<int>(state.range(0)));
    std::vector<Engine::Vec3> queries;
    for (int i = 0; i < 256; ++i)
        queries.push_back({(i % 17) - 8.0f, (i % 5) * 0.5f, path->length() * static_cast<float>(i * 37 % 256) / 256});
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(path->Nearest(queries[i++ & 255]));
}
BENCHMARK(NearestPoint)->Arg(100)->Unit(benchmark::kNanosecond);

std::vector<Engine::SplineFollower*> MakeFollowers(Engine::SplinePath* path, int count) {
    std::vector<Engine::SplineFollower*> followers;
    for (int i = 0; i < count; ++i) {
        auto* f = Engine::GameObject::Create("Rider")->AddComponent<Engine::SplineFollower>();
        f->SetStartPosition(static_cast<float>(i) / count);
        f->SetPath(path);
        f->SetSpeed(7.5f);
        f->SetOffsetRadius(0.5f);
        f->SetEndMode(Engine::SplineEndMode::Loop);
        followers.push_back(f);
    }
    return followers;
}

// The work of one follower's frame update: travel, look up the point, place the object.
void FollowerUpdate(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    const auto followers = MakeFollowers(MakeTrack(100), static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (Engine::SplineFollower* f : followers) f->Travel(7.5f / 60);
    state.counters["ns_per_follower"] = benchmark::Counter(
        static_cast<double>(followers.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FollowerUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same through the engine's frame loop, with everything else a headless frame does.
void FollowerFrame(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    const auto followers = MakeFollowers(MakeTrack(100), static_cast<int>(state.range(0)));
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
    state.counters["ns_per_follower"] = benchmark::Counter(
        static_cast<double>(followers.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FollowerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The path's share of a follower's update: a look-up walking along the path.
void SampleWalk(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    const Engine::SplinePath* path = MakeTrack(100);
    int cursor = -1;
    float d = 0;
    for (auto _ : state) {
        d += 0.125f;
        if (d > 700) d = 0;
        benchmark::DoNotOptimize(path->SampleAtDistance(d, cursor));
    }
}
BENCHMARK(SampleWalk)->Unit(benchmark::kNanosecond);

}  // namespace
BENCHMARK_MAIN();
