#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The publisher's remote configuration as the game calls it, answered from a JSON file named by
// --remote-config FILE or, without that option, the environment variable VOLLEYRUN_REMOTE_CONFIG.
// The file's members are the keys; a string value is handed over as it stands, any other value as its
// compact JSON text. The file is read once per run, on the first call. A missing or malformed file is
// reported once as a warning naming the file and the fault's position, and every key answers its default.
class RemoteConfigService {
public:
    static constexpr const char* kEnvironmentVariable = "VOLLEYRUN_REMOTE_CONFIG";

    // The configured text for `key`, or `def` unchanged when there is none.
    static std::string Get(const std::string& key, const std::string& def);
    // Every key the configuration holds, in name order; none without a usable file.
    static std::vector<std::string> Keys();
    // The configuration a source file's text holds, or nothing after the warning.
    static std::optional<nlohmann::json> ParseSource(const std::string& text, const std::string& file);
    // The text a key's value is handed over as.
    static std::string Answer(const nlohmann::json& value);
};

}  // namespace Engine
