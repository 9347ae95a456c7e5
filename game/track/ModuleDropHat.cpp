/*
 * Puts a hat on an interactable at start and plays a drop feedback on one chosen event. Each
 * action hook compares the drop type with its own event, so a single setting decides which of them
 * acts. The fall itself is left to the feedback, as no code here detaches the hat.
 */
#include "game/track/ModuleDropHat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ModuleDropHat);

void ModuleDropHat::Reflect(Engine::Reflector& r) {
    BaseInteractableModule::Reflect(r);
    r.Field("m_DropType", m_DropType);
    r.Field("m_RefHatObject", m_RefHatObject);
    r.Field("m_HatObjectContainer", m_HatObjectContainer);
    r.Field("m_DropHatFeedbacks", m_DropHatFeedbacks);
}

void ModuleDropHat::Start() { CustomizeHatObject(); }

void ModuleDropHat::CustomizeHatObject() {
    if (!m_UseModule || !m_RefHatObject) return;
    Engine::GameObject* hat = Engine::Instantiate(m_RefHatObject, m_HatObjectContainer.Get());
    // Zeroing the local pose seats the hat exactly on its container, whatever pose the template
    // carries.
    hat->transform()->SetLocalPosition(Engine::Vec3(0));
    hat->transform()->SetLocalEulerAngles(Engine::Vec3(0));
}

void ModuleDropHat::OnInteractionAction() {
    if (m_DropType == DropType::AfterInteraction) DropHat();
}

void ModuleDropHat::OnDamageAction(float) {
    if (m_DropType == DropType::AfterDamage) DropHat();
}

void ModuleDropHat::OnBreakAction() {
    if (m_DropType == DropType::AfterBroke) DropHat();
}

void ModuleDropHat::DropHat() {
    if (m_UseModule && m_DropHatFeedbacks) m_DropHatFeedbacks->PlayFeedbacks();
}

}  // namespace Corvane::Game
