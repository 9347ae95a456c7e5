/*
 * Handles the runner's entry onto one ending platform: it updates the best finish record, flashes
 * the platform and announces the entry on the event bus. The platform's place among its siblings
 * serves as its score. ChangeColor stores the resting colour and SetColor paints it, while the
 * flash paints over it from a gradient.
 */
#include "game/level/EndingGroundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "game/core/EventManager.h"
#include "game/data/PlayerData.h"
#include <algorithm>
#include <string>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(EndingGroundController);

namespace {
constexpr float kFlashSeconds = 1;
}  // namespace

void EndingGroundController::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("GraphicsRenderer", GraphicsRenderer);
    r.Field("MultiplyText", MultiplyText);
    r.Field("RuntimeColor", RuntimeColor);
    r.Field("SelectionColorGradient", SelectionColorGradient);
    r.Field("m_RefEndingObject", m_RefEndingObject);
    r.Field("m_EndingObjectContainer", m_EndingObjectContainer);
    r.Field("m_ChildIndex", m_ChildIndex);
    r.Field("m_isLast", m_isLast);
}

// Runs on every valid entry, also when the base has already handled one.
void EndingGroundController::OnInteraction(Engine::Collider& other) {
    Interactable::OnInteraction(other);
    // The score is the zero-based position under the parent, so reordering the platforms in the
    // hierarchy changes what each one is worth.
    m_ChildIndex = transform()->GetSiblingIndex();
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        int32_t& record = player->m_Data->m_FinishHighScore;
        // The record is a reference, so this writes into the player data and can only raise it: 7
        // stays 7 on platform 4 and becomes 9 on platform 9.
        record = std::max(record, m_ChildIndex);
    }
    Select();
    Managers::EventManager::TriggerEvent(kTriggerFinishPlatform, Managers::EventPayload{{kIsLast, m_isLast}});
}

void EndingGroundController::IsLastCheck() {
    if (!m_isLast) return;
    // Nothing remembers the copy, so each call on a last platform makes another one. Zeroing its
    // local pose places it at the container's origin whatever pose the template had.
    Engine::GameObject* ending = Engine::Instantiate(m_RefEndingObject, m_EndingObjectContainer.Get());
    ending->transform()->SetLocalPosition(Engine::Vec3(0));
    ending->transform()->SetLocalEulerAngles(Engine::Vec3(0));
}

void EndingGroundController::ChangeColor(Engine::Color color, int32_t multiplier) {
    RuntimeColor = color;
    if (Engine::Renderer* renderer = GraphicsRenderer.Get())
        if (Engine::Material* shared = renderer->sharedMaterial()) shared->SetColor(color);
    if (Engine::TextLabel* label = MultiplyText.Get()) {
        std::string text = "X";
        text += std::to_string(multiplier);
        label->SetText(std::move(text));
    }
}

void EndingGroundController::SetColor() { Paint(RuntimeColor); }

void EndingGroundController::Select() {
    Paint(SelectionColorGradient.Evaluate(0));
    StartRoutine(IE_Select());
}

Engine::Routine EndingGroundController::IE_Select() {
    float timer = 0;
    // The body runs before the test, so there is at least one paint. At 0.25 seconds a step it
    // paints at 0.25, 0.5, 0.75 and 1, then ends and leaves the last colour in place.
    do {
        timer += Engine::Time::deltaTime();
        Paint(SelectionColorGradient.Evaluate(timer));
        co_await Engine::Wait::FixedStep();
    } while (timer < kFlashSeconds);
}

void EndingGroundController::Paint(Engine::Color color) const {
    if (Engine::Renderer* renderer = GraphicsRenderer.Get()) renderer->SetColor(Engine::ShaderProperty::kBaseColor, color);
}

}  // namespace Corvane::Game
