#pragma once
#include <cstdint>

namespace Corvane::Game {

class Interactable;

// The lock obstacle some gates start behind. The gate ignores runner and bullets while its lock flag
// is set; the lock clears the flag when it is destroyed.
class GateLock {
public:
    // At play start: the lock is shown exactly when it is used, and a shown lock takes `hitCount`
    // hits and fits its plates to the count. True when the lock is shown.
    static bool Prepare(Interactable* lock, bool useLock, int32_t hitCount);
    // The lock shown exactly when it is used.
    static void Show(Interactable* lock, bool useLock);
    // While the designer edits the gate: the same visibility, and the lock counts hits.
    static void Validate(Interactable* lock, bool useLock, int32_t hitCount);
};

}  // namespace Corvane::Game
