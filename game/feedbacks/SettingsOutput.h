#pragma once
#include "engine/core/Component.h"

namespace Corvane::Feedbacks {

// Keeps the whole sound output and the vibrations in line with the player's switches, however they
// change (the settings bar, a low-memory warning, a loaded save): the mixer is silent while sound is
// off and the haptics service ignores calls while haptics are off.
class SettingsOutput final : public Engine::Component {
    VR_COMPONENT(SettingsOutput)
public:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    static void Apply();
};

}  // namespace Corvane::Feedbacks
