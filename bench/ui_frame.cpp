// Per-frame cost of the interface: 300 elements (panels, sliced and filled images, buttons with
// labels, texts of which ten change every frame) laid out and drawn into the renderer's overlay.
#include "InterfaceScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasWalk.h"
#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using BenchScreen::MakeCanvas;
using BenchScreen::Screen;

Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions o;
    o.contentDir = VR_CONTENT_DIR;
    Log::SetLevel(LogType::Error);
    return o;
}

void LayoutAndDraw(benchmark::State& state) {
    Runtime runtime(Options());
    Screen screen(MakeCanvas());
    runtime.Frame(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
        screen.Tick(++frame);
        LayoutCanvases();
        DrawCanvases();
        benchmark::DoNotOptimize(Overlay::Current().vertices.data());
        Overlay::Current().Clear();
    }
    state.counters["elements"] = screen.elements;
}
BENCHMARK(LayoutAndDraw)->Unit(benchmark::kMicrosecond);

// The whole engine frame around it: pointer events, selection states, touch, 2-D triggers and the
// null renderer taking the overlay.
void WholeFrame(benchmark::State& state) {
    Runtime runtime(Options());
    Screen screen(MakeCanvas());
    runtime.Frame(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
        screen.Tick(++frame);
        Input::NewFrame();
        runtime.Frame(1.0f / 60);
    }
    state.counters["elements"] = screen.elements;
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
