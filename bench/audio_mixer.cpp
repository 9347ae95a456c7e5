// Cost of mixing one device buffer (512 stereo frames at 48 kHz, 10.7 ms of sound) with many voices.
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kBuffer = 512;

void MixVoices(benchmark::State& state) {
    Engine::SynthDescription d;
    d.duration = 2;
    auto clip = std::make_shared<const Engine::ClipSamples>(Engine::Synthesize(d));
    Engine::Mixer mixer(48000);
    const int voices = static_cast<int>(state.range(0));
    for (int i = 0; i < voices; ++i) mixer.Start(clip, 0, {0.1f, 0.5f + 0.01f * static_cast<float>(i), true});
    std::vector<float> out(2 * kBuffer);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        mixer.Mix(out.data(), kBuffer);
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of mixing per second of sound: the share of the device deadline used.
    state.counters["mix_s_per_sound_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kBuffer / 48000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixVoices)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
