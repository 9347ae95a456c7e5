/*
 * Toggles a hint object's active flag. OnEnable reaches Hide through the virtual Setup, so a
 * derived class that overrides Setup has to call this one to start hidden.
 */
#include "game/ui/Tutorial.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Core::UI {

VR_REGISTER_COMPONENT(Tutorial);
VR_REGISTER_METHOD(Tutorial, Show);
VR_REGISTER_METHOD(Tutorial, Hide);

void Tutorial::Reflect(Engine::Reflector& r) {
    r.Field("m_Id", m_Id);
    r.Field("m_TutorialObject", m_TutorialObject);
}

void Tutorial::OnEnable() { Setup(); }

void Tutorial::Setup() { Hide(); }

void Tutorial::Show() {
    if (Engine::GameObject* hint = m_TutorialObject.Get()) hint->SetActive(true);
}

void Tutorial::Hide() {
    if (Engine::GameObject* hint = m_TutorialObject.Get()) hint->SetActive(false);
}

}  // namespace Corvane::Core::UI
