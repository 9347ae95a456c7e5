/*
 * Switches its target component's enabled state when played, inverting the configured value for a
 * backwards play; with no target the play does nothing.
 */
#include "engine/feedback/FeedbackEnableComponent.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(FeedbackEnableComponent);

void FeedbackEnableComponent::Reflect(Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("target", target);
    r.Field("enable", enable);
}

void FeedbackEnableComponent::OnPlay(Vec3, float) {
    if (Component* c = target.Get()) c->SetEnabled(playingBackwards() ? !enable : enable);
}

}  // namespace Engine
