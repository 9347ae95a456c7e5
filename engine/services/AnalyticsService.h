#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

// The publisher's analytics as the game calls it. Each call appends one JSON line to analytics.jsonl
// in the data folder, {"time": ISO-8601 UTC, "kind": …, then the call's arguments}; the newest calls
// are also kept in memory. A file that would grow past kRotateBytes first becomes analytics.1.jsonl
// (replacing the one before). Calls never fail: a file that cannot be written is reported once as a
// warning and the calls go on in memory. Without a data folder they stay in memory only.
class AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";
    static constexpr size_t kRotateBytes = 8u << 20;
    static constexpr size_t kRecentCalls = 256;

    // A named player action; `level` is the level number (index + 1), as in every call here.
    static void Event(const std::string& name, int32_t level);
    static void LevelStarted(int32_t level);
    static void LevelCompleted(int32_t level);
    static void LevelFailed(int32_t level);
    // A currency change: `amount` signed, `finalAmount` the balance after it.
    static void Transaction(const std::string& type, int32_t level, int64_t amount, int64_t finalAmount,
                            const std::string& source);

    // This run's newest kRecentCalls calls, oldest first, as written.
    static const std::deque<nlohmann::ordered_json>& Calls();
};

}  // namespace Engine
