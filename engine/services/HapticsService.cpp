/*
 * Records haptic calls and plays them as controller rumbles. The static service methods look up
 * the module of the running engine and forward to it, so its flag, call list and controller last
 * only as long as that run. Without a runtime, calls do nothing, queries answer false or empty,
 * and nothing is kept for later.
 */
#include "engine/services/HapticsService.h"
#include "engine/core/Module.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/GamepadRumble.h"
#include <deque>

namespace Engine {

namespace {

// Motor strengths use the full 16-bit range: 0x4000 is about a quarter, 0xFFFF the maximum.
struct Rumble {
    uint16_t low;
    uint16_t high;
    uint32_t milliseconds;
};

// Phone patterns as one controller rumble each: light taps on the high motor, heavier ones on both.
Rumble RumbleOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Vibrate: return {0xFFFF, 0xFFFF, 400};
        case HapticPattern::Selection: return {0, 0x4000, 15};
        case HapticPattern::Light: return {0, 0x7000, 25};
        case HapticPattern::Medium: return {0x6000, 0xA000, 40};
        case HapticPattern::Heavy: return {0xD000, 0xFFFF, 60};
        case HapticPattern::Success: return {0x4000, 0xC000, 90};
        case HapticPattern::Warning: return {0x9000, 0x9000, 140};
        case HapticPattern::Failure: return {0xFFFF, 0xC000, 220};
    }
    // Reached only by a value outside the enumerators, which gives zero strength for zero time.
    return {0, 0, 0};
}

// Per-run state and the controller, when a window runs.
class HapticsModule final : public Module {
public:
    HapticsModule() {
        // A headless run leaves the pointer null, and Play then only records.
        if (!Runtime::Get().options().headless) m_Pad = GamepadRumble::Open();
    }

    void Play(HapticPattern pattern) {
        // Checked before recording, so a call made while disabled leaves no entry either.
        if (!enabled) return;
        calls.push_back({pattern, Time::frameCount()});
        // The 33rd call pushes out the first. One removal is enough, as each call adds one entry.
        if (calls.size() > HapticsService::kRecorded) calls.pop_front();
        if (m_Pad) {
            const Rumble r = RumbleOf(pattern);
            m_Pad->Rumble(r.low, r.high, r.milliseconds);
        }
    }

    // Lets go of the controller when the run quits; later calls would still be recorded but not
    // felt.
    void Quit() override { m_Pad.reset(); }

    bool enabled = true;
    std::deque<HapticCall> calls;

private:
    std::unique_ptr<GamepadRumble> m_Pad;
};

VR_REGISTER_MODULE(HapticsModule, 70);

// Looked up on each use rather than stored, since a pointer kept from one run would not fit the
// next.
HapticsModule* Find() { return Runtime::Exists() ? Runtime::Get().GetModule<HapticsModule>() : nullptr; }

}  // namespace

void HapticsService::Play(HapticPattern pattern) {
    if (HapticsModule* m = Find()) m->Play(pattern);
}

void HapticsService::Vibrate() { Play(HapticPattern::Vibrate); }
void HapticsService::Selection() { Play(HapticPattern::Selection); }
void HapticsService::Light() { Play(HapticPattern::Light); }
void HapticsService::Medium() { Play(HapticPattern::Medium); }
void HapticsService::Heavy() { Play(HapticPattern::Heavy); }
void HapticsService::Success() { Play(HapticPattern::Success); }
void HapticsService::Warning() { Play(HapticPattern::Warning); }
void HapticsService::Failure() { Play(HapticPattern::Failure); }

// Only sets the flag: entries already recorded stay, and a setting made with no runtime is lost.
void HapticsService::SetEnabled(bool value) {
    if (HapticsModule* m = Find()) m->enabled = value;
}

bool HapticsService::enabled() {
    const HapticsModule* m = Find();
    // False can mean either disabled or no running engine.
    return m && m->enabled;
}

std::vector<HapticCall> HapticsService::LastCalls() {
    const HapticsModule* m = Find();
    // Returns a copy, so later plays or a clear don't alter what the caller holds.
    return m ? std::vector<HapticCall>(m->calls.begin(), m->calls.end()) : std::vector<HapticCall>{};
}

void HapticsService::ClearCalls() {
    // Empties the record without touching the enabled flag.
    if (HapticsModule* m = Find()) m->calls.clear();
}

}  // namespace Engine
