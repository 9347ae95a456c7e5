#pragma once
#include <functional>

namespace Engine {

// The platform's warning that the device runs short of memory. The window driver raises it when SDL
// reports SDL_APP_LOWMEMORY; tests raise it directly. Listeners run on the main thread, in the order
// they were added, and may add or remove listeners while they run.
class LowMemory {
public:
    using Listener = std::function<void()>;

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void Raise();

    // Gives back what the engine keeps only to save work later (the parsed content files, read again
    // on demand) and returns the heap's free pages to the system.
    static void ReleaseUnusedMemory();
};

}  // namespace Engine
