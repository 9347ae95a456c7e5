#pragma once
#include "engine/feedback/FeedbackBase.h"

namespace Engine {

// Enables or disables the target component; played backwards it does the opposite.
class FeedbackEnableComponent final : public FeedbackBase {
    VR_COMPONENT(FeedbackEnableComponent)
public:
    Ref<Component> target;
    bool enable = true;
    void Reflect(Reflector& r) override;

protected:
    void OnPlay(Vec3 position, float intensity) override;
};

}  // namespace Engine
