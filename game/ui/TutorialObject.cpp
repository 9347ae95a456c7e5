/*
 * Lets bus events drive one hint: both handlers ask IsMine and act only when the payload's id
 * equals m_Id. The base class runs Setup on each enable, which adds a listener pair and raises
 * m_Registrations; OnDestroy counts it back to zero.
 */
#include "game/ui/TutorialObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include <string>

namespace Corvane::UI {

VR_REGISTER_COMPONENT(TutorialObject);

namespace {
constexpr const char* kShowEvent = "OnTutorialShow";
constexpr const char* kHideEvent = "OnTutorialHide";
}  // namespace

void TutorialObject::Setup() {
    Tutorial::Setup();
    Managers::EventManager::StartListening(kShowEvent, {this, &TutorialObject::OnTutorialShow});
    Managers::EventManager::StartListening(kHideEvent, {this, &TutorialObject::OnTutorialHide});
    ++m_Registrations;
}

void TutorialObject::OnDestroy() {
    // After three enables this makes three passes, each giving back one pair.
    for (; m_Registrations > 0; --m_Registrations) {
        Managers::EventManager::StopListening(kShowEvent, {this, &TutorialObject::OnTutorialShow});
        Managers::EventManager::StopListening(kHideEvent, {this, &TutorialObject::OnTutorialHide});
    }
}

bool TutorialObject::IsMine(const Managers::EventPayload* _params) const {
    // No payload, or one without a string "id", matches no hint.
    const auto id = _params ? _params->Get<std::string>("id") : std::nullopt;
    return id && *id == m_Id;
}

void TutorialObject::OnTutorialShow(const Managers::EventPayload* _params) {
    if (IsMine(_params)) Show();
}

void TutorialObject::OnTutorialHide(const Managers::EventPayload* _params) {
    if (IsMine(_params)) Hide();
}

}  // namespace Corvane::UI
