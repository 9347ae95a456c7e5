#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

enum class HapticPattern { Vibrate, Selection, Light, Medium, Heavy, Success, Warning, Failure };

struct HapticCall {
    HapticPattern pattern;
    uint64_t frame;
};

// The phone-vibration calls the game makes. With a game controller connected (and a window) each
// pattern rumbles it; every call is recorded, headless too. A disabled service ignores calls.
// State belongs to the running engine: each run starts enabled with no calls.
class HapticsService {
public:
    static constexpr size_t kRecorded = 32;

    static void Vibrate();
    static void Selection();
    static void Light();
    static void Medium();
    static void Heavy();
    static void Success();
    static void Warning();
    static void Failure();
    static void Play(HapticPattern pattern);

    static void SetEnabled(bool enabled);
    static bool enabled();
    // The last kRecorded calls, oldest first.
    static std::vector<HapticCall> LastCalls();
    static void ClearCalls();
};

}  // namespace Engine
