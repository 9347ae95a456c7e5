// Cost of one frame of many animators playing a looping clip whose event calls a receiver.
#include "engine/anim/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include <benchmark/benchmark.h>

namespace {

// Fills a runtime with objects that each carry a Receiver and an Animator sharing one loaded
// controller, then times whole engine frames at a fixed 1/60 s step. OnShoot does no work beyond
// keeping its call from being optimized away.
struct Receiver : Engine::Component {
    VR_COMPONENT(Receiver)
public:
    void OnShoot() { benchmark::DoNotOptimize(this); }
};

void AnimatorFrame(benchmark::State& state) {
    Engine::RuntimeOptions o;
    o.contentDir = std::string(VR_FIXTURE_DIR) + "/anim";
    Engine::Log::SetLevel(Engine::LogType::Error);
    Engine::Runtime runtime(o);
    auto* controller = Engine::AssetDatabase::Load<Engine::AnimatorController>("Anim/Weapon");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Weapon");
        go->AddComponent<Receiver>();
        go->AddComponent<Engine::Animator>()->controller = controller;
    }
    // Whatever happens only on the first frame stays outside the timed loop.
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
    // Inverting the rate gives time per animator per frame: 1000 animators in a 200 microsecond
    // frame show as 200 ns.
    state.counters["ns_per_animator"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(AnimatorFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

VR_REGISTER_METHOD(Receiver, OnShoot);

BENCHMARK_MAIN();
