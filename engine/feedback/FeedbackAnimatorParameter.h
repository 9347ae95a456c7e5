#pragma once
#include "engine/anim/Animator.h"
#include "engine/feedback/FeedbackBase.h"
#include <string>

namespace Engine {

// Sets one parameter of the target animator: fires a trigger, or sets a bool, integer or float.
class FeedbackAnimatorParameter final : public FeedbackBase {
    VR_COMPONENT(FeedbackAnimatorParameter)
public:
    Ref<Animator> target;
    std::string parameter;
    AnimatorParameterType parameterType = AnimatorParameterType::Trigger;
    bool boolValue = true;
    int32_t intValue = 0;
    float floatValue = 0;
    void Reflect(Reflector& r) override;

protected:
    void OnPlay(Vec3 position, float intensity) override;
};

}  // namespace Engine
