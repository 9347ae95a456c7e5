/*
 * Runs one ring's display and its part in tracking the weakest ring of each type. FirstOpen
 * reveals the ring, writes its texts, paints its frames and checks it against the others;
 * BreakRing hides it again and lets pooled pieces fly in its place. Text and colour include the
 * buff as it stands at the call, so a changed buff needs another UpdateGateElements. CheckWorst
 * compares the bare m_Value, without the buff.
 */
#include "game/track/WeaponRing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/effects/Fracture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/game_flow/Pooler.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateCollect.h"
#include "game/track/GateColors.h"
#include "game/track/GateTexts.h"
#include <string>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(WeaponRing);

void WeaponRing::Reflect(Engine::Reflector& r) {
    r.Field("m_RendererFrames", m_RendererFrames);
    r.Field("m_Preset", m_Preset);
    r.Field("m_Stick", m_Stick);
    r.Field("m_Canvas", m_Canvas);
    r.Field("m_FracturesPooler", m_FracturesPooler);
    r.Field("m_FracturesSpawnPosition", m_FracturesSpawnPosition);
    r.Field("m_TypeText", m_TypeText);
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_Value", m_Value);
    r.Field("m_Type", m_Type);
}

void WeaponRing::Start() { m_RunnerShooterController = FindRunnerShooterController(); }

RunnerShooterController* WeaponRing::Controller() { return GateCollect::Controller(m_RunnerShooterController); }

float WeaponRing::Shown() { return m_Value + GateCollect::Buff(Controller()); }

// Rings of both types take their colours from the fire-rate record.
Engine::Color WeaponRing::RingColor() {
    const DefaultGatePreset::TypeParameters* p = m_Preset ? m_Preset->GetTypeParameters(GateType::FireRate) : nullptr;
    // The sign is judged on the shown sum, so a value of -1 with a buff of 3 is coloured as 2.
    // Without a preset or record the ring turns white.
    return p ? GateColors::ColorBySign(Shown(), *p) : Engine::Color(1, 1, 1, 1);
}

void WeaponRing::FirstOpen() {
    if (m_Stick) m_Stick->SetActive(true);
    if (m_Canvas) m_Canvas->SetActive(true);
    // Any type other than 0 counts as range, the same split that CheckWorst makes.
    if (m_TypeText) m_TypeText->SetText(m_Type != 0 ? "RANGE" : "RATE");
    UpdateGateElements();
    CheckWorst();
}

// Unlike a gate, a ring writes its plus sign before 0 too.
void WeaponRing::UpdateGateElements() {
    const float shown = Shown();
    std::string text = shown >= 0 ? "+" : "";
    text += GateTexts::Number(shown, GateTexts::kGateDigits);
    if (m_ValueText) m_ValueText->SetText(text);
    GateColors::Paint(m_RendererFrames, RingColor());
}

void WeaponRing::BreakRing() {
    Engine::GameObject* pieces = m_FracturesPooler ? m_FracturesPooler->GetPooledObject(0) : nullptr;
    // The pieces are painted and placed before they are activated and broken, so they do not burst
    // where the pool last left them. If the pool gives nothing, the slot is still emptied.
    if (pieces) PlacePieces(*pieces);
    if (m_Canvas) m_Canvas->SetActive(false);
    if (m_Stick) m_Stick->SetActive(false);
    // Only the renderer goes off, not the object, so Mount can find this component again and
    // refill the slot.
    if (auto* slot = GetComponent<Engine::MeshRenderer>()) slot->SetEnabled(false);
    if (pieces) {
        pieces->SetActive(true);
        if (auto* fracture = pieces->GetComponent<Engine::Fracture>()) fracture->Break();
    }
    // m_Value and m_Type are left alone, so the broken ring still counts with its old value until
    // Mount overwrites them.
    CheckWorst();
}

// The pieces start where the ring was, at their own size, and then fall free of the weapon.
void WeaponRing::PlacePieces(Engine::GameObject& pieces) {
    for (Engine::MeshRenderer* piece : pieces.GetComponentsInChildren<Engine::MeshRenderer>(true))
        UpdateFractureColors(piece);
    Engine::Transform* t = pieces.transform();
    // Parenting to the spawn position makes local zero mean that spot. Scale and position must be
    // set while it is the parent; the last call then detaches the pieces and keeps their place in
    // the world.
    t->SetParent(m_FracturesSpawnPosition.Get(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    t->SetParent(nullptr, true);
}

void WeaponRing::UpdateFractureColors(Engine::MeshRenderer* meshRenderer) { GateColors::Paint(meshRenderer, RingColor()); }

// Ties never replace the recorded ring; a lone ring of its type records itself.
void WeaponRing::CheckWorst() {
    RunnerShooterController* controller = Controller();
    if (!controller) return;
    // This is a reference to the controller's own field, so assigning to it below changes the
    // shared record.
    Engine::Ref<WeaponRing>& worst = m_Type == 0 ? controller->worstFireRate : controller->worstRange;
    for (const auto& ring : controller->m_CurrentRings) {
        if (!ring || ring->m_Type != m_Type) continue;
        // With 4 on record and this ring at 3, 3 < 4 lets it in and 4 > 3 replaces the record. An
        // empty record is filled only from inside this loop, so the list must already hold a ring
        // of this type; Book adds it before the flight.
        if (m_Value < ring->m_Value || !worst)
            if (!worst || worst->m_Value > m_Value) worst = this;
    }
}

}  // namespace Corvane::Game
