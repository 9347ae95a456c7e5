/*
 * Sets up three reward gates and opens them in turn as a gauge fills. Setup copies each chosen
 * type and value to a panel and to its SimulationAreaReward, both at start and on validation. Once
 * the simulation has started, Update eases the gauge's blend shape towards a target derived from
 * m_CurrentReward and the current m_Health threshold. The weight reached, not the reward itself,
 * decides which gate opens and which threshold counts next. Passing the last band ends the process
 * and hides the gauge.
 */
#include "game/simulation/SimulationArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Sprite.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/simulation/SimulationRewardText.h"
#include "game/simulation/SimulationRewardsPreset.h"
#include "game/track/GateColors.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationArea);

namespace {
constexpr int kFillShape = 0;
constexpr float kCapacityTextScale = 1.6f;

// The gauge's bands: where each opens its reward and what the weight aims at next.
constexpr float kFirstBand = 34;
constexpr float kSecondBand = 69;
constexpr float kThirdBand = 99;
// Each target lies a little above the band it leads to, 35 over 34 for example. Easing closes in
// on a target without quite arriving, so a target equal to the band's edge might never open the
// gate.
constexpr float kFirstTarget = 35;
constexpr float kSecondTarget = 71;
constexpr float kThirdTarget = 100;
}  // namespace

void SimulationArea::Reflect(Engine::Reflector& r) {
    r.Field("m_SkinnedMesh", m_SkinnedMesh);
    r.Field("m_Preset", m_Preset);
    r.Field("m_FirstRewardText", m_FirstRewardText);
    r.Field("m_FirstRewardImg", m_FirstRewardImg);
    r.Field("m_FirstRewardPanel", m_FirstRewardPanel);
    r.Field("m_SecondRewardText", m_SecondRewardText);
    r.Field("m_SecondRewardImg", m_SecondRewardImg);
    r.Field("m_SecondRewardPanel", m_SecondRewardPanel);
    r.Field("m_ThirdRewardText", m_ThirdRewardText);
    r.Field("m_ThirdRewardImg", m_ThirdRewardImg);
    r.Field("m_ThirdRewardPanel", m_ThirdRewardPanel);
    r.Field("m_Rewards", m_Rewards);
    r.Field("m_Health", m_Health);
    r.Field("m_FirstRewardType", m_FirstRewardType);
    r.Field("m_FirstRewardValue", m_FirstRewardValue);
    r.Field("m_SecondRewardType", m_SecondRewardType);
    r.Field("m_SecondRewardValue", m_SecondRewardValue);
    r.Field("m_ThirdRewardType", m_ThirdRewardType);
    r.Field("m_ThirdRewardValue", m_ThirdRewardValue);
    r.Field("m_CurrentReward", m_CurrentReward);
    r.Field("m_HasSimulationStart", m_HasSimulationStart);
    r.Field("m_Touched", m_Touched);
    r.Field("m_WhichRewardsOpen", m_WhichRewardsOpen);
    r.Field("isFinish", isFinish);
    r.Field("targetBlend", targetBlend);
}

void SimulationArea::Start() { SetupAllGates(); }

// The panels show the chosen rewards while the level is being built.
void SimulationArea::OnValidate() { SetupAllGates(); }

void SimulationArea::Update() {
    // The gauge stands still before the start, after the last band, and once m_Touched is set.
    if (m_HasSimulationStart && !isFinish && !m_Touched) SetBlendShape();
}

void SimulationArea::SetupAllGates() {
    SetupRewardGateFirst();
    SetupRewardGateSecond();
    SetupRewardGateThird();
}

// The index passed here selects the panel, the icon material and the entry in m_Rewards, so all
// three must keep the same order.
void SimulationArea::SetupRewardGateFirst() { SetupRewardGate(0, m_FirstRewardType, m_FirstRewardValue); }
void SimulationArea::SetupRewardGateSecond() { SetupRewardGate(1, m_SecondRewardType, m_SecondRewardValue); }
void SimulationArea::SetupRewardGateThird() { SetupRewardGate(2, m_ThirdRewardType, m_ThirdRewardValue); }

SimulationArea::Panel SimulationArea::PanelAt(int index) const {
    switch (index) {
        case 0: return {m_FirstRewardText.Get(), m_FirstRewardImg.Get(), m_FirstRewardPanel.Get()};
        case 1: return {m_SecondRewardText.Get(), m_SecondRewardImg.Get(), m_SecondRewardPanel.Get()};
        // Every index other than 0 and 1 yields the third panel; TypeAt follows the same rule.
        default: return {m_ThirdRewardText.Get(), m_ThirdRewardImg.Get(), m_ThirdRewardPanel.Get()};
    }
}

SimulationRewardType SimulationArea::TypeAt(int index) const {
    switch (index) {
        case 0: return m_FirstRewardType;
        case 1: return m_SecondRewardType;
        default: return m_ThirdRewardType;
    }
}

// Without preset parameters the colour and icon are left alone, but the text and the reward object
// are still filled in, with an empty title.
void SimulationArea::SetupRewardGate(int index, SimulationRewardType type, float value) {
    const auto* params = m_Preset ? m_Preset->GetTypeParameters(type) : nullptr;
    const Panel panel = PanelAt(index);
    if (params) {
        GateColors::Paint(panel.background, params->m_DeactiveColor);
        ShowIcon(index, panel.icon, type);
    }
    if (panel.text) {
        const float scale = type == SimulationRewardType::Capacity ? kCapacityTextScale : 1;
        panel.text->transform()->SetLocalScale(Engine::Vec3(scale));
        panel.text->SetText(SimulationRewardText::Panel(type, value, params ? params->m_Title : std::string()));
    }
    // The list is filled from outside and may be shorter than the number of gates.
    if (index < static_cast<int>(m_Rewards.size()))
        if (SimulationAreaReward* reward = m_Rewards[static_cast<size_t>(index)].Get()) {
            reward->rewardType = type;
            reward->rewardValue = value;
        }
}

// Relies on SetupRewardGate having found parameters for this type, so neither the preset nor the
// lookup result is tested again.
void SimulationArea::ShowIcon(int index, Engine::MeshRenderer* icon, SimulationRewardType type) {
    const Engine::Sprite* sprite = m_Preset->GetTypeParameters(type)->m_Sprite.Get();
    if (!icon || !sprite) return;
    std::unique_ptr<Engine::Material>& own = m_IconMaterials[static_cast<size_t>(index)];
    // Created on the first setup of this icon and reused by later ones, which then replace just
    // the texture. The shader and colour are copied from the material drawn at that moment.
    if (!own) {
        const Engine::Material& shared = icon->drawnMaterial();
        own = std::make_unique<Engine::Material>(shared.shader(), shared.color());
    }
    own->SetTexture(sprite->texture());
    // The renderer is handed a raw pointer while m_IconMaterials keeps ownership, so the material
    // has to outlive its use by the renderer.
    icon->SetSharedMaterial(own.get());
}

void SimulationArea::SetBlendShape() {
    Engine::SkinnedMeshRenderer* gauge = m_SkinnedMesh.Get();
    // After the last band the index is 3, one past a list of three thresholds.
    if (!gauge || m_WhichRewardsOpen < 0 || m_WhichRewardsOpen >= static_cast<int32_t>(m_Health.size())) return;
    const float threshold = m_Health[static_cast<size_t>(m_WhichRewardsOpen)];
    // The threshold is a divisor below, so zero or less leaves the gauge unmoved.
    if (threshold <= 0) return;
    // With a targetBlend of 35, a threshold of 50 and a reward of 25, the target is 17.5. The
    // reward is not reset when a band opens, so later thresholds are compared with the whole
    // total: a second threshold of 100 and a reward of 50 give 71 * 50 / 100, or 35.5.
    const float target = targetBlend * m_CurrentReward / threshold;
    // A frame of 0.02 seconds moves the weight a tenth of the way; the limit of 1 stops a long
    // frame from passing the target.
    const float t = std::clamp(Engine::Time::deltaTime() * kGaugeEase, 0.0f, 1.0f);
    float weight = gauge->GetBlendShapeWeight(kFillShape);
    weight += (target - weight) * t;
    gauge->SetBlendShapeWeight(kFillShape, weight);
    if (weight >= 0 && weight < kFirstBand) targetBlend = kFirstTarget;
    // The bands are half-open and do not overlap, so one weight matches a single branch. This
    // branch repeats on every update while the weight stays in the band, which means OpenReward
    // must tolerate repeated calls.
    if (weight >= kFirstBand && weight < kSecondBand) {
        targetBlend = kSecondTarget;
        m_WhichRewardsOpen = 1;
        OpenReward(0);
    }
    if (weight >= kSecondBand && weight < kThirdBand) {
        targetBlend = kThirdTarget;
        m_WhichRewardsOpen = 2;
        OpenReward(1);
    }
    if (weight >= kThirdBand) {
        m_WhichRewardsOpen = 3;
        OpenReward(2);
        // Keeps Update from calling SetBlendShape again, so the last gate is opened once.
        isFinish = true;
        gauge->SetEnabled(false);
    }
}

void SimulationArea::OpenReward(int index) {
    const auto* params = m_Preset ? m_Preset->GetTypeParameters(TypeAt(index)) : nullptr;
    // The panel takes its active colour even when no reward object exists for the index.
    if (params) GateColors::Paint(PanelAt(index).background, params->m_ActiveColor);
    if (index >= static_cast<int>(m_Rewards.size())) return;
    if (SimulationAreaReward* reward = m_Rewards[static_cast<size_t>(index)].Get()) reward->SetOpen(true);
}

}  // namespace Corvane::Game
