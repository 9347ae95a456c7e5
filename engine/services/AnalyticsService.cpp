/*
 * Turns each analytics call into a JSON line, appends it to a size-limited file and keeps the
 * newest ones in memory. The public methods hand a kind and its fields to Record, which stamps the
 * time and passes the line to the runtime's AnalyticsRecord module. That module opens the file on
 * first use, rotates it when full and gives up on it after the first failure. Without a runtime or
 * the module, calls are dropped and Calls returns an empty list.
 */
#include "engine/services/AnalyticsService.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/Runtime.h"
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Only the part below a second is kept, since strftime writes whole seconds: 12345 ms since
    // the epoch gives 345, printed as ".345Z".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

// One run's record of calls; a module so that every runtime starts with none. The file stays open for
// the run and each line is flushed as it is written.
class AnalyticsRecord final : public Module {
public:
    ~AnalyticsRecord() override { Close(); }

    void Add(nlohmann::ordered_json line) {
        // The text is made before the line is moved into the deque, and the deque is filled
        // whether or not the file write succeeds.
        Append(line.dump() + '\n');
        if (m_Recent.size() == AnalyticsService::kRecentCalls) m_Recent.pop_front();
        m_Recent.push_back(std::move(line));
    }
    const std::deque<nlohmann::ordered_json>& calls() const { return m_Recent; }

private:
    void Append(const std::string& text) {
        // A failed file is not tried again. A missing data folder is not a failure, so Open simply
        // declines on each call without a warning.
        if (m_FileFailed || (!m_File && !Open())) return;
        // A line that fills the file exactly to the limit still fits; one byte more rotates first.
        // An empty file takes a line of any length, so an oversized one cannot cause a pointless
        // rotation.
        if (m_Size > 0 && m_Size + text.size() > AnalyticsService::kRotateBytes && !Rotate()) return;
        if (std::fwrite(text.data(), 1, text.size(), m_File) == text.size() && std::fflush(m_File) == 0) {
            m_Size += text.size();
            return;
        }
        Fail();
    }

    bool Open() {
        const std::string& dir = Runtime::Get().options().dataDir;
        if (dir.empty()) return false;
        m_Path = (std::filesystem::path(dir) / AnalyticsService::kFileName).string();
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // Append mode continues a file left by an earlier run, and its present length is then
        // counted towards the rotation limit.
        m_File = std::fopen(m_Path.c_str(), "ae");
        if (!m_File) return Fail();
        std::fseek(m_File, 0, SEEK_END);
        const long size = std::ftell(m_File);
        m_Size = size > 0 ? static_cast<size_t>(size) : 0;
        return true;
    }

    // The full file becomes analytics.1.jsonl, replacing the one before it.
    bool Rotate() {
        // The handle is closed before the rename; Open then starts a new file under the old name
        // and sets m_Size afresh.
        Close();
        const std::filesystem::path path(m_Path);
        const std::string older = (path.parent_path() / AnalyticsService::kOlderFileName).string();
        if (std::rename(m_Path.c_str(), older.c_str()) != 0) return Fail();
        return Open();
    }

    // Returns false so that callers can close, warn and report failure in one statement.
    bool Fail() {
        Close();
        m_FileFailed = true;
        Log::Warning("analytics: cannot write " + m_Path + "; calls are kept in memory only");
        return false;
    }

    void Close() {
        if (m_File) std::fclose(m_File);
        m_File = nullptr;
    }

    std::deque<nlohmann::ordered_json> m_Recent;
    std::FILE* m_File = nullptr;
    std::string m_Path;
    size_t m_Size = 0;
    bool m_FileFailed = false;
};
VR_REGISTER_MODULE(AnalyticsRecord, 900);

void Record(const char* kind, nlohmann::ordered_json fields) {
    if (!Runtime::Exists()) return;
    AnalyticsRecord* record = Runtime::Get().GetModule<AnalyticsRecord>();
    if (!record) return;
    nlohmann::ordered_json line{{"time", UtcNow()}, {"kind", kind}};
    // Fields follow time and kind in the order given. A field with either of those names would
    // replace the value already there.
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

// The reference is to the live record, so its contents change with later calls and it must not
// outlive the runtime's module.
const std::deque<nlohmann::ordered_json>& AnalyticsService::Calls() {
    static const std::deque<nlohmann::ordered_json> none;
    if (!Runtime::Exists()) return none;
    const AnalyticsRecord* record = Runtime::Get().GetModule<AnalyticsRecord>();
    return record ? record->calls() : none;
}

}  // namespace Engine
