#pragma once
#include "engine/core/Asset.h"

namespace Engine {

// An output group, {"type": "AudioMixerGroup", "volume": 0.8}; its volume scales every sound routed
// to it, also while they play.
class AudioMixerGroup final : public Asset {
    VR_ASSET(AudioMixerGroup)
public:
    float volume = 1;
    void Reflect(Reflector& r) override;
};

}  // namespace Engine
