#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

// A slot index plus the slot's generation; index 0 is the empty handle.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

// Freed slots keep their bumped generation, so every old handle to them reads empty.
class HandleTable {
public:
    static Handle Register(Object* object);
    static void Release(Handle handle);
    // Inline: every reference read goes through here, many times a frame.
    static Object* Resolve(Handle handle) {
        if (!handle || handle.index >= s_Slots.size()) return nullptr;
        const Slot& slot = s_Slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Slot 0 stays empty once the first handle is made; both start empty, with no construction order to mind.
    static inline std::vector<Slot> s_Slots;
    static inline std::vector<uint32_t> s_Free;
};

}  // namespace Engine
