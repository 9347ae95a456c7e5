// Per-frame cost of the core: components with an empty Update, routines on timed waits,
// instantiating a 50-object template, component lookups and an idle interface of 300 elements.
#include "InterfaceScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include <benchmark/benchmark.h>

namespace {

// Measures separate engine costs, each benchmark in a Runtime of its own that it fills with
// objects before the timed loop. The frame benchmarks run one frame untimed and then time whole
// frames, so their figures include the engine's fixed work per frame. The template and lookup
// benchmarks time just the one call. Options supplies the shared settings, which the interface
// benchmark partly overrides.
struct Empty : Engine::Component {
    VR_COMPONENT(Empty)
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// Does nothing itself; the waiting routines need a component to be started on.
struct Host : Engine::Component {
    VR_COMPONENT(Host)
};

Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions o;
    o.contentDir = std::string(VR_FIXTURE_DIR) + "/bench";
    // The log level is set apart from the returned options, before the caller constructs its
    // Runtime from them.
    Engine::Log::SetLevel(Engine::LogType::Error);
    return o;
}

void ComponentUpdates(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("E")->AddComponent<Empty>();
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
    // The fixed cost of a frame is spread over the components too: 10000 of them in a 50
    // microsecond frame show as 5 ns each.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ComponentUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The wait is about 31 years of game time, so at 1/60 s a frame no routine finishes and their
// number stays constant.
Engine::Routine LongWait() { co_await Engine::Wait::Seconds(1e9); }

void WaitingRoutines(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    const int count = static_cast<int>(state.range(0));
    auto* host = Engine::GameObject::Create("H")->AddComponent<Host>();
    for (int i = 0; i < count; ++i) host->StartRoutine(LongWait());
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
    state.counters["ns_per_routine"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void InstantiateTemplate(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    const Engine::TemplateRef templ{"Fifty"};
    // One copy is made and destroyed first, so any work done only on the template's first use is
    // not timed.
    Engine::Destroy(Engine::Instantiate(templ));
    runtime.Frame(1.0f / 60);
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(templ);
        // Only Instantiate is timed. The copy is destroyed and a frame run with the clock stopped,
        // before the next copy is made.
        state.PauseTiming();
        Engine::Destroy(copy);
        runtime.Frame(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

// Each N yields a distinct type, so a lookup of Part<5> can match only the component added last.
template <int N>
struct Part : Engine::Component {
    VR_COMPONENT(Part)
};

// An object of six components (its Transform and five more), asked for its first or its last one.
template <class T>
void LookUp(benchmark::State& state) {
    Engine::Runtime runtime(Options());
    Engine::GameObject* go = Engine::GameObject::Create("Six");
    go->AddComponent<Part<1>>();
    go->AddComponent<Part<2>>();
    go->AddComponent<Part<3>>();
    go->AddComponent<Part<4>>();
    go->AddComponent<Part<5>>();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<T>());
}
BENCHMARK(LookUp<Engine::Transform>)->Name("GetComponentFirstOfSix");
BENCHMARK(LookUp<Part<5>>)->Name("GetComponentLastOfSix");

// A whole engine frame over a screen of 300 elements where nothing changes: headless, where no
// backend takes the drawing (0), and with the null backend recording what a window would draw (1).
void IdleInterface(benchmark::State& state) {
    Engine::RuntimeOptions options = Options();
    // Replaces the fixture folder set by Options with the game's own content.
    options.contentDir = VR_CONTENT_DIR;
    options.recordHeadlessFrames = state.range(0) != 0;
    Engine::Runtime runtime(options);
    // Built after the runtime, in which its objects are created, and kept in a local so its
    // sprites last through the loop.
    BenchScreen::Screen screen(BenchScreen::MakeCanvas());
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
    state.counters["elements"] = screen.elements;
    // Read once after the loop, so the quad and run counts describe a single recorded frame, not a
    // sum.
    const Engine::OverlayList& drawn = runtime.GetModule<Engine::Render::RenderModule>()->recordedFrame().overlay;
    state.counters["quads"] = static_cast<double>(drawn.quadCount());
    state.counters["runs"] = static_cast<double>(drawn.runs.size());
}
BENCHMARK(IdleInterface)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
