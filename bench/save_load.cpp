// One save and one load of the player record holding 50 upgrade entries, in a folder of its own. A save
// flushes the record and its backup to the disk, so the figure is mostly the disk's.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/PlayerData.h"
#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdlib.h>

namespace {

namespace fs = std::filesystem;
using Corvane::Data::PlayerData;

// A runtime over the data fixture whose data folder is removed at the end.
class SaveRun {
public:
    SaveRun() {
        std::string pattern = (fs::temp_directory_path() / "volleyrun-bench-XXXXXX").string();
        m_Folder = ::mkdtemp(pattern.data());
        Engine::Log::SetLevel(Engine::LogType::Error);
        Engine::RuntimeOptions options;
        options.contentDir = std::string(VR_FIXTURE_DIR) + "/data";
        options.dataDir = m_Folder;
        m_Runtime = std::make_unique<Engine::Runtime>(options);
        PlayerData& player = *PlayerData::Instance();
        player.LoadData();
        player.m_Data->m_CurrentLevelIndex = 41;
        player.m_Data->m_Currencies.m_Coin.m_Value = 1234567;
        for (int i = 0; i < 50; ++i) player.m_Data->m_IncrementalData.m_Data.push_back({"Upgrade" + std::to_string(i), i});
        player.SaveData();
    }
    ~SaveRun() {
        m_Runtime.reset();
        fs::remove_all(m_Folder);
    }
    PlayerData& player() { return *PlayerData::Instance(); }

private:
    std::string m_Folder;
    std::unique_ptr<Engine::Runtime> m_Runtime;
};

void Save(benchmark::State& state) {
    SaveRun run;
    for (auto _ : state) run.player().SaveData();
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

void Load(benchmark::State& state) {
    SaveRun run;
    for (auto _ : state) run.player().LoadData();
    if (run.player().m_Data->m_IncrementalData.m_Data.size() != 50) state.SkipWithError("the record did not load");
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
