/*
 * Fills a card with soldiers as bullets hit it, then sends it to the roadside to release them. The
 * count lives in the damage module, and the text and bars are redrawn from it. Either a full card
 * or the runner's touch leads to Collect, which switches the colliders off and starts the slide;
 * once that ends, a second routine releases one pooled figure per counted soldier.
 */
#include "game/track/CollectibleSoldierCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "game/game_flow/Pooler.h"
#include "game/core/Utilities.h"
#include "game/shooting/Bullet.h"
#include "game/track/ModuleDamageable.h"
#include <algorithm>
#include <string>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(CollectibleSoldierCard);

namespace {
// Where a passed card slides: a fixed x at the left edge of the road, up and ahead of it.
constexpr float kSideX = -7.25f;
// Only y and z are added to the start position; x comes from kSideX.
constexpr Engine::Vec3 kSlide{0, 2, 15};
constexpr Engine::Vec3 kSoldierScale{5, 5, 5};
constexpr Engine::Vec3 kSoldierBoxCentre{0, 0.25f, 0};
constexpr Engine::Vec3 kSoldierBoxSize{0.3f, 0.5f, 0.3f};
constexpr Engine::Vec3 kSoldierPush{0, 0, 30};
constexpr float kPushDelay = 0.35f;
}  // namespace

void CollectibleSoldierCard::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_MaxSoldier", m_MaxSoldier);
    r.Field("m_ConveyorAnimDuration", m_ConveyorAnimDuration);
    r.Field("m_PerSoldierSpawnDelay", m_PerSoldierSpawnDelay);
    r.Field("m_SilhouetteList", m_SilhouetteList);
    r.Field("m_FillList", m_FillList);
    r.Field("m_InfoText", m_InfoText);
    r.Field("m_SoldierPooler", m_SoldierPooler);
    r.Field("m_FullFeedbacks", m_FullFeedbacks);
    r.Field("m_isFull", m_isFull);
}

void CollectibleSoldierCard::Start() {
    UpdateElements();
    Customize();
}

// A card without a damage module counts as empty.
int32_t CollectibleSoldierCard::Count() const {
    const ModuleDamageable* module = m_ModuleDamageable.Get();
    return module ? module->m_DamageCount : 0;
}

void CollectibleSoldierCard::Customize() {
    m_isFull = false;
    if (ModuleDamageable* module = m_ModuleDamageable.Get()) module->m_DamageCount = 0;
    Fill(0);
}

void CollectibleSoldierCard::UpdateElements() {
    const int32_t count = Count();
    if (m_InfoText) m_InfoText->SetText(std::to_string(count) + "/" + std::to_string(m_MaxSoldier));
    // With 5 of 20 the bars show 0.25. A maximum of 0 would divide by zero, so such a card shows
    // as full, and the clamp holds a count above the maximum at 1.
    const float share = m_MaxSoldier > 0 ? static_cast<float>(count) / static_cast<float>(m_MaxSoldier) : 1.0f;
    Fill(std::clamp(share, 0.0f, 1.0f));
}

void CollectibleSoldierCard::Fill(float fillAmount) {
    for (const Engine::Ref<Engine::Renderer>& bar : m_FillList)
        if (bar) bar->SetFloat("_Percent", fillAmount);
}

void CollectibleSoldierCard::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    bullet->Deactive();
    // Tested before the new hit is passed on, so the hit that lifts the count to the maximum only
    // redraws the card, and the next one calls Full.
    if (Count() >= m_MaxSoldier) {
        Full();
        return;
    }
    Interactable::Damage(bullet, hitPoint);
    UpdateElements();
}

void CollectibleSoldierCard::Full() {
    // Keeps further hits from starting the slide and the feedback again.
    if (m_isFull) return;
    m_isFull = true;
    Collect();
    if (m_FullFeedbacks) m_FullFeedbacks->PlayFeedbacks();
}

void CollectibleSoldierCard::OnInteraction(Engine::Collider& other) {
    Interactable::OnInteraction(other);
    Collect();
}

void CollectibleSoldierCard::Collect() {
    ToggleColliders(false);
    // An empty card stays where it is, with its colliders off.
    if (Count() > 0) StartRoutine(IE_GoConveyor());
}

// Stepped by the physics time step, so the slide takes the same number of frames at any frame rate.
Engine::Routine CollectibleSoldierCard::IE_GoConveyor() {
    const Engine::Vec3 start = transform()->position();
    // The end point is fixed when the slide starts: from (1, 0, 40) the card heads for (-7.25, 2,
    // 55).
    const Engine::Vec3 end{kSideX, start.y + kSlide.y, start.z + kSlide.z};
    float elapsed = 0;
    // A duration of 1 s with a physics step of 0.02 s takes about 50 frames. A duration of 0 skips
    // the slide, and the soldiers come out where the card stands.
    while (elapsed < m_ConveyorAnimDuration) {
        const float t = m_ConveyorAnimDuration > 0 ? std::clamp(elapsed / m_ConveyorAnimDuration, 0.0f, 1.0f) : 1.0f;
        transform()->SetPosition(start + (end - start) * t);
        elapsed += Engine::Time::fixedDeltaTime();
        co_await Engine::Wait::NextFrame();
    }
    StartRoutine(IEStartSoldierSpawn());
}

Engine::Routine CollectibleSoldierCard::IEStartSoldierSpawn() {
    // Read once, so a later change of the count doesn't alter how many are released.
    const int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) {
        Managers::Pooler* pooler = m_SoldierPooler.Get();
        // With no pooler, or no object from it, this soldier is left out but its delay still
        // passes.
        if (Engine::GameObject* soldier = pooler ? pooler->GetPooledObject(0) : nullptr) ReleaseSoldier(soldier);
        co_await Engine::Wait::Seconds(m_PerSoldierSpawnDelay);
    }
}

// The figure is inert: its own components stop and physics carries it off the card.
void CollectibleSoldierCard::ReleaseSoldier(Engine::GameObject* soldier) const {
    // Runs before the box and body are added, so those two stay enabled. The transform is left out
    // because the figure still has to be placed.
    for (Engine::Component* component : soldier->GetComponents<Engine::Component>())
        if (component != soldier->transform()) component->SetEnabled(false);
    Engine::Transform* t = soldier->transform();
    t->SetPosition(transform()->position());
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale(kSoldierScale);
    auto* box = soldier->AddComponent<Engine::BoxCollider>();
    box->SetCenter(kSoldierBoxCentre);
    box->SetSize(kSoldierBoxSize);
    auto* body = soldier->AddComponent<Engine::Rigidbody>();
    // Stops the physics from tipping the figure over.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    // The figure may be gone when the delay ends, so the call holds a reference and checks it
    // before adding the forward push.
    Core::Utilities::Utilities::DelayedCall(kPushDelay, [figure = Engine::Ref<Engine::GameObject>(soldier)] {
        if (Engine::GameObject* go = figure.Get()) go->AddComponent<Engine::ConstantForce>()->SetForce(kSoldierPush);
    });
}

}  // namespace Corvane::Game
