/*
 * Hands out slots for objects and takes them back, reusing the most recently freed slot first.
 */
#include "engine/core/Handle.h"

namespace Engine {

Handle HandleTable::Register(Object* object) {
    // Index 0 means the empty handle, so a dummy slot takes it.
    if (s_Slots.empty()) s_Slots.emplace_back();
    uint32_t index;
    if (!s_Free.empty()) {
        index = s_Free.back();
        s_Free.pop_back();
    } else {
        index = static_cast<uint32_t>(s_Slots.size());
        s_Slots.emplace_back();
    }
    s_Slots[index].object = object;
    return {index, s_Slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    if (!handle || handle.index >= s_Slots.size()) return;
    Slot& slot = s_Slots[handle.index];
    // A second release of the same handle stops here, so an index cannot enter the free list
    // twice.
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    s_Free.push_back(handle.index);
}

}  // namespace Engine
