#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/track/GateType.h"
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Corvane::Game {

class RunnerShooterController;

// The weapon's ring slots as a passed ring gate takes them: the next free slot, or the slot of the
// weakest ring of the gate's type when the gate beats it.
class RingSlots {
public:
    // What the passed gate brings.
    struct Offer {
        GateType type;
        // The ring's own value: it must beat the weakest ring's and the slot shows it.
        float value;
        // What is collected, lowering the shot when `lowers`.
        float amount;
        bool lowers;
        // Added to the weakest ring's value when its share is taken back (the buff, or nothing).
        float weakestBonus;
        float collectMultiplier;
    };
    struct Booked {
        size_t slot;
        bool replacing;
    };

    // Applies the offer to the shot record and books a slot at once: a free one joins the current
    // rings, a replaced ring shatters. None when the gate is not taken.
    static std::optional<Booked> Book(RunnerShooterController& controller, const Offer& offer);
    // Slot `slot` of the carried weapon; null when the weapon has no such slot.
    static Engine::Transform* Knuckle(RunnerShooterController* controller, size_t slot);
    // The ring flies into its slot, which then shows it; `gate` is deactivated on arrival. After a
    // replacement every ring looks again for the weakest of its type. Run it on the gate.
    static Engine::Routine Fly(Engine::Ref<RunnerShooterController> controller, Engine::Transform* ring,
                               Engine::GameObject* gate, float value, int32_t type, Booked booked);

private:
    static void Mount(RunnerShooterController* controller, size_t slot, float value, int32_t type);
};

}  // namespace Corvane::Game
