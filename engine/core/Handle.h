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
    static Object* Resolve(Handle handle);

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

}  // namespace Engine
