/*
 * Registers the mixer group asset and binds its volume to the "volume" key.
 */
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_ASSET(AudioMixerGroup);

void AudioMixerGroup::Reflect(Reflector& r) { r.Field("volume", volume); }

}  // namespace Engine
