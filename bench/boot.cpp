// Wall time from starting the game headless to the first level waiting for its tap: the program's
// whole start-up (process, content, save file, remote tuning, interface and level scenes).
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kReadyLine = "event WaitTapToPlayStart";

struct DataFolder {
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "volleyrun-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// Starts the game with its stderr on a pipe; returns the pid and the pipe's reading end.
pid_t Launch(const std::string& dataDir, int& readEnd) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> args = {VR_PROGRAM, "--headless", "--trace-events", "--log-level", "none",
                                     "--seconds", "30", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, VR_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) throw std::runtime_error("cannot start " + std::string(VR_PROGRAM));
    readEnd = fds[0];
    return pid;
}

// Reads until the line appears; false if the program ended first.
bool WaitForLine(int fd, const char* line) {
    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(line) != std::string::npos) return true;
    }
    return false;
}

void BootToTapToPlay(benchmark::State& state) {
    DataFolder data;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        int fd = -1;
        const pid_t pid = Launch(data.path, fd);
        const bool ready = WaitForLine(fd, kReadyLine);
        const auto end = std::chrono::steady_clock::now();
        kill(pid, SIGTERM);
        close(fd);
        waitpid(pid, nullptr, 0);
        if (!ready) {
            state.SkipWithError("the game ended before the first level waited for its tap");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BootToTapToPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
