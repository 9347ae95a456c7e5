// Loading a scene whose objects nest N deep, each the only child of the one before: the cost per object
// must not grow with the depth (the reported complexity should be linear).
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdlib.h>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string NestedScene(int64_t depth) {
    std::string text = R"({"objects": [)";
    for (int64_t i = 0; i < depth; ++i) text += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
    for (int64_t i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

void LoadNested(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "volleyrun-nesting-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Nested.json") << NestedScene(state.range(0));
    Engine::Log::SetLevel(Engine::LogType::None);
    Engine::RuntimeOptions options;
    options.contentDir = dir.string();
    for (auto _ : state) {
        // A fresh engine each time: only the load is timed, not the teardown of the scene before.
        state.PauseTiming();
        auto runtime = std::make_unique<Engine::Runtime>(options);
        state.ResumeTiming();
        Engine::SceneManager::LoadScene("Nested");
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    fs::remove_all(dir);
}
BENCHMARK(LoadNested)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
