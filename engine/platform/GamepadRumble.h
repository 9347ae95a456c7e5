#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// The rumble motors of the first connected game controller; one looked for again once it is unplugged.
class GamepadRumble {
public:
    // Null when the controller subsystem cannot start.
    static std::unique_ptr<GamepadRumble> Open();
    ~GamepadRumble();
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    // Strengths of the low- and high-frequency motors; nothing happens without a controller.
    void Rumble(uint16_t low, uint16_t high, uint32_t milliseconds);

private:
    GamepadRumble() = default;
    struct Controller;
    Controller* Attached();

    Controller* m_Controller = nullptr;
};

}  // namespace Engine
