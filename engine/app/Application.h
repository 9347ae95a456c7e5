#pragma once

namespace Engine {

// The whole program: parses the command line, runs the frame loop, quits gracefully.
// Exit status 0; 1 when the last save of the run failed; 2 for a bad command line, content or input script.
int Main(int argc, char** argv);

}  // namespace Engine
