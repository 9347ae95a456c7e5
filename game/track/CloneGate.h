#pragma once
#include "game/track/GateDefault.h"

namespace Corvane::Game {

// A plain gate that the clone ring gates place as their copies; it behaves as any plain gate.
class CloneGate : public GateDefault {
    VR_COMPONENT(CloneGate)
};

}  // namespace Corvane::Game
