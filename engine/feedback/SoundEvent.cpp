#include "engine/feedback/SoundEvent.h"
#include <utility>
#include <vector>

namespace Engine {

namespace {
struct Entry {
    int id;
    SoundEvent::Listener listener;
};
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}
int g_NextId = 1;
}  // namespace

void SoundEvent::Trigger(AudioClip* clip, AudioMixerGroup* group, float volume, float pitch) {
    // A listener may unregister itself or others while the event runs.
    const std::vector<Entry> snapshot = Listeners();
    for (const Entry& e : snapshot) e.listener(clip, group, volume, pitch);
}

int SoundEvent::Register(Listener listener) {
    Listeners().push_back({g_NextId, std::move(listener)});
    return g_NextId++;
}

void SoundEvent::Unregister(int id) {
    std::erase_if(Listeners(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace Engine
