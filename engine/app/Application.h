#pragma once

namespace Engine {

// The whole program: parses the command line, runs the frame loop, quits gracefully.
// Exit status 0; 1 when the last save of the run failed; 2 for a bad command line, content or input script.
int Main(int argc, char** argv);

struct AppOptions;
// Whether a headless run keeps to the clock: only when nothing of its own (seconds, frames, levels)
// ends it, or it would spin for ever and rewrite the save many times a second.
bool HeadlessAtRealTime(const AppOptions& o);

}  // namespace Engine
