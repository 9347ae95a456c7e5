#include "engine/services/LowMemory.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include <malloc.h>
#include <utility>
#include <vector>

namespace Engine {

namespace {
struct Listeners {
    std::vector<std::pair<int, LowMemory::Listener>> list;
    int next = 1;
};

Listeners& All() {
    static Listeners listeners;
    return listeners;
}
}  // namespace

int LowMemory::AddListener(Listener listener) {
    All().list.emplace_back(All().next, std::move(listener));
    return All().next++;
}

void LowMemory::RemoveListener(int id) {
    std::erase_if(All().list, [id](const auto& entry) { return entry.first == id; });
}

void LowMemory::Raise() {
    Log::Warning("low memory");
    // A listener may unsubscribe while it runs; this raise walks the list as it was.
    const auto listeners = All().list;
    for (const auto& [id, listener] : listeners) listener();
}

void LowMemory::ReleaseUnusedMemory() {
    Content::ClearFileCache();
    malloc_trim(0);
}

}  // namespace Engine
