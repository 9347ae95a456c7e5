/*
 * Sets the target object's active flag when played, using the reversed value for a backwards play;
 * an unset target is ignored.
 */
#include "engine/feedback/FeedbackSetActive.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(FeedbackSetActive);

void FeedbackSetActive::Reflect(Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("target", target);
    r.Field("setActive", setActive);
}

void FeedbackSetActive::OnPlay(Vec3, float) {
    if (GameObject* go = target.Get()) go->SetActive(playingBackwards() ? !setActive : setActive);
}

}  // namespace Engine
