/*
 * Sends one preset value to an animator parameter when the feedback plays; parameterType picks
 * which value field is used, and a trigger needs none.
 */
#include "engine/feedback/FeedbackAnimatorParameter.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(FeedbackAnimatorParameter);

void FeedbackAnimatorParameter::Reflect(Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("target", target);
    r.Field("parameter", parameter);
    r.Field("parameterType", parameterType);
    r.Field("boolValue", boolValue);
    r.Field("intValue", intValue);
    r.Field("floatValue", floatValue);
}

// Both arguments are ignored, so the value goes out exactly as set.
void FeedbackAnimatorParameter::OnPlay(Vec3, float) {
    Animator* animator = target.Get();
    // A target that is unset or no longer resolves makes the call do nothing.
    if (!animator) return;
    switch (parameterType) {
        case AnimatorParameterType::Trigger: animator->SetTrigger(parameter); break;
        case AnimatorParameterType::Bool: animator->SetBool(parameter, boolValue); break;
        case AnimatorParameterType::Int: animator->SetInteger(parameter, intValue); break;
        case AnimatorParameterType::Float: animator->SetFloat(parameter, floatValue); break;
    }
}

}  // namespace Engine
