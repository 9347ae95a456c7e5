/*
 * Runs the layered block: bullets wear down a total and the current layer's health together, and
 * spent layers break from the outside in. SetupTotalHP derives both figures at start. Each Damage
 * call then lowers them and starts a pulse routine, which breaks the layer its own hit emptied.
 * The bullet that brings the total to zero takes a separate path that breaks the innermost layer
 * at once and closes the block to further damage. whichLayer is shared between Damage and the
 * running pulses, so moving it also shortens pulses already under way.
 */
#include "game/simulation/SimulationCollectible.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextLabel.h"
#include "game/core/GeneralFormat.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include "game/shooting/Bullet.h"
#include "game/simulation/ConveyorObjects.h"
#include "game/simulation/SimulationCollectibleLayer.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationCollectible);

namespace {

constexpr int kThrowSideways = 300;
constexpr float kThrowUp = 300;
constexpr float kThrowAhead = 100;
constexpr float kConveyorDelayMin = 0.9f;
constexpr float kConveyorDelayMax = 1.4f;

// Extra health per layer, growing with the loop count: an add of 5 after 2 loops gives 10. Without
// remote or player data it is 0.
int32_t LayerHealthAddend() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    const Data::PlayerData* player = Data::PlayerData::Instance();
    if (!remote || !player) return 0;
    return remote->m_Parameters.m_SimulationCollectibleLayerHealthAdd * player->m_Data->m_LevelLoopCount;
}

// Layer numbers can run past a list that was filled in short; a negative or too large index gives
// null, as does an empty entry.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[index].Get() : nullptr;
}

}  // namespace

void SimulationCollectible::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_Fractures", m_Fractures);
    r.Field("m_Layers", m_Layers);
    r.Field("m_HPText", m_HPText);
    r.Field("m_Canvas", m_Canvas);
    r.Field("m_Boards", m_Boards);
    r.Field("m_HealthMultiplier", m_HealthMultiplier);
    r.Field("m_LayerHealths", m_LayerHealths);
    r.Field("m_LayerRewards", m_LayerRewards);
    r.Field("whichLayer", whichLayer);
    r.Field("m_TotalHP", m_TotalHP);
    r.Field("finish", finish);
}

void SimulationCollectible::Start() {
    SetupTotalHP();
    UpdateHPText();
}

void SimulationCollectible::SetupTotalHP() {
    const int32_t addend = LayerHealthAddend();
    m_TotalHP = 0;
    for (size_t i = 0; i < m_LayerHealths.size(); ++i) {
        // The addend joins before the multiplier: health 10, addend 3 and multiplier 2 give 26. A
        // layer object without its component still adds its share to the total.
        const int32_t health = m_HealthMultiplier * (m_LayerHealths[i] + addend);
        if (SimulationCollectibleLayer* layer = LayerAt(static_cast<int32_t>(i))) layer->health = static_cast<float>(health);
        m_TotalHP += health;
    }
}

void SimulationCollectible::UpdateHPText() {
    if (Engine::TextLabel* label = m_HPText.Get())
        label->SetText(Core::Data::GeneralFormat::Apply(static_cast<float>(m_TotalHP), 4));
}

SimulationCollectibleLayer* SimulationCollectible::LayerAt(int32_t index) const {
    Engine::GameObject* go = At(m_Layers, index);
    return go ? go->GetComponent<SimulationCollectibleLayer>() : nullptr;
}

void SimulationCollectible::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
    // Later bullets are still used up, but can't lower the total again or break the core twice.
    if (finish) return;
    m_TotalHP -= 1;
    if (m_TotalHP > 0) {
        SimulationCollectibleLayer* layer = LayerAt(whichLayer);
        if (!layer) return;
        layer->health -= 1;
        // Kept before whichLayer may move on, so the routine breaks the layer that was hit and not
        // the next one.
        const int32_t hitLayer = whichLayer;
        StartRoutine(IE_LoopWithDelay(layer->health, hitLayer));
        if (layer->health <= 0 && whichLayer < kLayerCount) whichLayer += 1;
        UpdateHPText();
        return;
    }
    // Past the last index, so pulses still running stop at their next check.
    whichLayer = kLayerCount;
    BreakLayer(kLayerCount - 1);
    finish = true;
    DisableBox();
    if (Engine::GameObject* canvas = m_Canvas.Get()) canvas->SetActive(false);
    UpdateHPText();
}

// hp is a copy of the health right after the hit, so later hits can't make this pulse break the
// layer. The loop reads whichLayer afresh at each step: when a hit empties layer 2, whichLayer
// becomes 3, layers 6, 5, 4 and 3 pulse 0.05 s apart, and layer 2 breaks after about 0.2 s.
Engine::Routine SimulationCollectible::IE_LoopWithDelay(float hp, int32_t hitLayer) {
    for (int32_t i = kLayerCount - 1; i >= whichLayer; --i) {
        if (SimulationCollectibleLayer* layer = LayerAt(i)) layer->PlayLayerFeedback();
        co_await Engine::Wait::Seconds(kPulseStep);
    }
    if (hp <= 0) BreakLayer(hitLayer);
}

void SimulationCollectible::BreakLayer(int32_t layer) {
    Engine::GameObject* fracture = At(m_Fractures, layer);
    // Detached before the whole layer is switched off, so fragments that sit under it aren't
    // hidden with it.
    if (fracture) fracture->transform()->SetParent(nullptr, true);
    if (Engine::GameObject* whole = At(m_Layers, layer)) whole->SetActive(false);
    if (fracture) fracture->SetActive(true);
    // Turns the index into a count of broken layers: index 1 means 2 broken and hides the first
    // board, index 3 means 4 and hides both.
    HideBoards(layer + 1);
    if (!fracture) return;
    for (int i = 0; i < fracture->transform()->childCount(); ++i) {
        Engine::GameObject* piece = fracture->transform()->GetChild(i)->gameObject();
        if (auto* body = piece->GetComponent<Engine::Rigidbody>())
            body->AddForce({static_cast<float>(Engine::Random::Range(-kThrowSideways, kThrowSideways)), kThrowUp, kThrowAhead});
        if (auto* fragment = piece->GetComponent<ConveyorObjects>())
            fragment->GoConveyor(Engine::Random::Range(kConveyorDelayMin, kConveyorDelayMax));
    }
}

// The first board goes with the second layer, the second board with the fourth; the last stays.
void SimulationCollectible::HideBoards(int32_t brokenLayers) {
    if (brokenLayers > 1)
        if (Engine::GameObject* board = At(m_Boards, 0)) board->SetActive(false);
    if (brokenLayers > 3)
        if (Engine::GameObject* board = At(m_Boards, 1)) board->SetActive(false);
}

// Switching the box off ends contact with the block, but leaves finish and the layers as they
// were.
void SimulationCollectible::OnInteraction(Engine::Collider& other) {
    Interactable::OnInteraction(other);
    DisableBox();
}

void SimulationCollectible::DisableBox() {
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace Corvane::Game
