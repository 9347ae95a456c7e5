#pragma once

namespace Corvane::Game {

// A gate that can stand behind a lock obstacle; the lock opens it when its last hit lands.
class ILockedGate {
public:
    virtual ~ILockedGate() = default;
    virtual void UnlockGate() = 0;
};

}  // namespace Corvane::Game
