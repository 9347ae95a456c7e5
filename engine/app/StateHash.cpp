/*
 * Folds the object hashes into one number; multiplying after each xor makes the order of the
 * objects count.
 */
#include "engine/app/StateHash.h"
#include "engine/content/ObjectHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

uint64_t HashRuntimeState(const Runtime& runtime) {
    uint64_t hash = 14695981039346656037ull;
    for (GameObject* go : runtime.AllObjects()) {
        hash ^= Content::HashObjectState(*go);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace Engine
