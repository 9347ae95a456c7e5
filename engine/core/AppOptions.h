#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// What the command line asked for; engine/app parses it.
struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    std::string dataDir;
    std::string contentDir;
    std::string scene;
    std::string inputScript;
    std::optional<uint64_t> seed;
    std::string logLevel = "info";
    std::string remoteConfig;
    bool traceEvents = false;
    std::string screenshot;
    std::optional<double> atSeconds;
    bool stateHash = false;
    bool autoplay = false;
    std::optional<uint64_t> levels;
    std::string recordInput;
    bool help = false;
};

// The options of the running program, for the modules and game systems that honour them.
const AppOptions& CurrentOptions();
void SetCurrentOptions(const AppOptions& options);

}  // namespace Engine
