#include "engine/services/AnalyticsService.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/Runtime.h"
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

// One run's record of calls; a module so that every runtime starts with none.
class AnalyticsRecord final : public Module {
public:
    void Add(nlohmann::ordered_json line) {
        Append(line);
        m_Calls.push_back(std::move(line));
    }
    const std::vector<nlohmann::ordered_json>& calls() const { return m_Calls; }

private:
    void Append(const nlohmann::ordered_json& line) {
        const std::string& dir = Runtime::Get().options().dataDir;
        if (dir.empty() || m_FileFailed) return;
        const std::filesystem::path file = std::filesystem::path(dir) / AnalyticsService::kFileName;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::ofstream out(file, std::ios::app);
        out << line.dump() << '\n';
        out.close();
        if (out) return;
        m_FileFailed = true;
        Log::Warning("analytics: cannot write " + file.string() + "; calls are kept in memory only");
    }

    std::vector<nlohmann::ordered_json> m_Calls;
    bool m_FileFailed = false;
};
VR_REGISTER_MODULE(AnalyticsRecord, 900);

void Record(const char* kind, nlohmann::ordered_json fields) {
    if (!Runtime::Exists()) return;
    AnalyticsRecord* record = Runtime::Get().GetModule<AnalyticsRecord>();
    if (!record) return;
    nlohmann::ordered_json line{{"time", UtcNow()}, {"kind", kind}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    record->Add(std::move(line));
}
}  // namespace

void AnalyticsService::Event(const std::string& name, int32_t level) {
    Record("event", {{"name", name}, {"level", level}});
}

void AnalyticsService::LevelStarted(int32_t level) { Record("level_started", {{"level", level}}); }
void AnalyticsService::LevelCompleted(int32_t level) { Record("level_completed", {{"level", level}}); }
void AnalyticsService::LevelFailed(int32_t level) { Record("level_failed", {{"level", level}}); }

void AnalyticsService::Transaction(const std::string& type, int32_t level, int64_t amount, int64_t finalAmount,
                                   const std::string& source) {
    Record("transaction",
           {{"type", type}, {"level", level}, {"amount", amount}, {"final_amount", finalAmount}, {"source", source}});
}

const std::vector<nlohmann::ordered_json>& AnalyticsService::Calls() {
    static const std::vector<nlohmann::ordered_json> none;
    if (!Runtime::Exists()) return none;
    const AnalyticsRecord* record = Runtime::Get().GetModule<AnalyticsRecord>();
    return record ? record->calls() : none;
}

}  // namespace Engine
