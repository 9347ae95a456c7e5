#pragma once
#include "engine/core/Runtime.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput, run by libFuzzer or by the replay
// program over the corpus.
namespace Fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A property every input must keep; a broken one is a finding, like a crash.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// A headless engine without persistent-data folder, made once and kept for the process.
Engine::Runtime& SharedRuntime(const std::string& contentDir = {});

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
