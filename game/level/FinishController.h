#pragma once
#include "game/track/Interactable.h"

namespace Corvane::Game {

// The finish line: the runner passing it announces "OnFinish", after which the ending ground begins.
class FinishController : public Interactable {
    VR_COMPONENT(FinishController)
public:
    static constexpr const char* kOnFinish = "OnFinish";

    void OnInteraction(Engine::Collider& other) override;
};

}  // namespace Corvane::Game
