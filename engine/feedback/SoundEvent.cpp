/*
 * Passes sound requests to the registered listeners through one list for the whole process;
 * Register returns the id that Unregister needs.
 */
#include "engine/feedback/SoundEvent.h"
#include "engine/core/Listeners.h"
#include <utility>

namespace Engine {

namespace {
Listeners<AudioClip*, AudioMixerGroup*, float, float>& All() {
    // Created on first use, so it exists even for a listener registered during static
    // initialisation.
    static Listeners<AudioClip*, AudioMixerGroup*, float, float> listeners;
    return listeners;
}
}  // namespace

void SoundEvent::Trigger(AudioClip* clip, AudioMixerGroup* group, float volume, float pitch) {
    All().Invoke(clip, group, volume, pitch);
}

int SoundEvent::Register(Listener listener) { return All().Add(std::move(listener)); }

void SoundEvent::Unregister(int id) { All().Remove(id); }

}  // namespace Engine
