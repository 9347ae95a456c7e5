/*
 * Keeps one process-wide listener list for memory warnings and, separately, empties the content
 * file cache on request.
 */
#include "engine/platform/LowMemory.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Listeners.h"
#include "engine/core/Log.h"
#include <malloc.h>
#include <utility>

namespace Engine {

namespace {
Listeners<>& All() {
    static Listeners<> listeners;
    return listeners;
}
}  // namespace

int LowMemory::AddListener(Listener listener) { return All().Add(std::move(listener)); }

void LowMemory::RemoveListener(int id) { All().Remove(id); }

void LowMemory::Raise() {
    Log::Warning("low memory");
    All().Invoke();
}

void LowMemory::ReleaseUnusedMemory() {
    // Cleared first, so that the trim can also return pages the cache held.
    Content::ClearFileCache();
    malloc_trim(0);
}

}  // namespace Engine
