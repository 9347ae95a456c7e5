#pragma once
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackBase.h"

namespace Engine {

// Sets the target active or inactive; played backwards it sets the opposite, undoing a forward play.
class FeedbackSetActive final : public FeedbackBase {
    VR_COMPONENT(FeedbackSetActive)
public:
    Ref<GameObject> target;
    bool setActive = true;
    void Reflect(Reflector& r) override;

protected:
    void OnPlay(Vec3 position, float intensity) override;
};

}  // namespace Engine
