#include "engine/services/HapticsService.h"
#include "engine/core/Module.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include <SDL.h>
#include <deque>

namespace Engine {

namespace {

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
    return {0, 0, 0};
}

// Per-run state and the controller, when a window runs.
class HapticsModule final : public Module {
public:
    HapticsModule() : m_Device(!Runtime::Get().options().headless) {
        if (m_Device) m_Device = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    ~HapticsModule() override { Quit(); }

    void Play(HapticPattern pattern) {
        if (!enabled) return;
        calls.push_back({pattern, Time::frameCount()});
        if (calls.size() > HapticsService::kRecorded) calls.pop_front();
        if (SDL_GameController* pad = Controller()) {
            const Rumble r = RumbleOf(pattern);
            SDL_GameControllerRumble(pad, r.low, r.high, r.milliseconds);
        }
    }

    void Quit() override {
        if (m_Controller) SDL_GameControllerClose(m_Controller);
        m_Controller = nullptr;
        if (m_Device) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        m_Device = false;
    }

    bool enabled = true;
    std::deque<HapticCall> calls;

private:
    // The first connected controller; looked for again once it is unplugged.
    SDL_GameController* Controller() {
        if (!m_Device) return nullptr;
        if (m_Controller && SDL_GameControllerGetAttached(m_Controller)) return m_Controller;
        if (m_Controller) SDL_GameControllerClose(m_Controller);
        m_Controller = nullptr;
        for (int i = 0; i < SDL_NumJoysticks() && !m_Controller; ++i)
            if (SDL_IsGameController(i)) m_Controller = SDL_GameControllerOpen(i);
        return m_Controller;
    }

    bool m_Device;
    SDL_GameController* m_Controller = nullptr;
};

VR_REGISTER_MODULE(HapticsModule, 70);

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

void HapticsService::SetEnabled(bool value) {
    if (HapticsModule* m = Find()) m->enabled = value;
}

bool HapticsService::enabled() {
    const HapticsModule* m = Find();
    return m && m->enabled;
}

std::vector<HapticCall> HapticsService::LastCalls() {
    const HapticsModule* m = Find();
    return m ? std::vector<HapticCall>(m->calls.begin(), m->calls.end()) : std::vector<HapticCall>{};
}

void HapticsService::ClearCalls() {
    if (HapticsModule* m = Find()) m->calls.clear();
}

}  // namespace Engine
