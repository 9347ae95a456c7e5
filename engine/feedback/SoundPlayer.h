#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Plays every global sound event while enabled.
class SoundPlayer final : public Component {
    VR_COMPONENT(SoundPlayer)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Listener = 0;
};

}  // namespace Engine
