/*
 * Turns a money event into icons that fly across the interface. OnCollectMoney filters the event
 * and hands the coin's transform to Launch, which fixes each icon's start, scatter point and
 * flight time in m_Coins. From then on Update ages and removes icons, while BuildGeometry derives
 * their place and size from age alone, so no position is stored between frames. Each change to the
 * list during play asks for new geometry through GeometryChanged.
 */
#include "game/ui/CoinFlyer.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/data/PlayerData.h"
#include "game/feedbacks/RunDrawsFrames.h"
#include <algorithm>
#include <cmath>

namespace Corvane::UI {

VR_REGISTER_COMPONENT(CoinFlyer);

using Managers::EventManager;

namespace {
// Turns between the scatter directions of successive coins, so a handful spreads evenly without
// drawing from the game's random numbers.
constexpr float kGoldenAngle = 2.39996f;
// Smaller as it lands, so it seems to drop into the counter's own coin.
constexpr float kLandingScale = 0.7f;
}  // namespace

void CoinFlyer::Reflect(Engine::Reflector& r) {
    Graphic::Reflect(r);
    r.Field("m_Sprite", m_Sprite);
    r.Field("m_Target", m_Target);
    r.Field("m_LandFeedback", m_LandFeedback);
    r.Field("m_Count", m_Count);
    r.Field("m_Size", m_Size);
    r.Field("m_ScatterDistance", m_ScatterDistance);
    r.Field("m_ScatterTime", m_ScatterTime);
    r.Field("m_LandingGap", m_LandingGap);
}

void CoinFlyer::OnEnable() { EventManager::StartListening("OnCollectMoney", {this, &CoinFlyer::OnCollectMoney}); }

void CoinFlyer::OnDisable() {
    EventManager::StopListening("OnCollectMoney", {this, &CoinFlyer::OnCollectMoney});
    // Coins still in the air are dropped, so they neither resume on the next enable nor set off
    // the landing feedback.
    m_Coins.clear();
}

void CoinFlyer::OnCollectMoney(const Managers::EventPayload* _params) {
    if (!_params || !_params->Get<bool>("_isUIEffectActive").value_or(false)) return;
    if (const Engine::Transform* coin = _params->Get<Engine::Transform*>("_uiEffectStartTransform")) Launch(*coin);
}

void CoinFlyer::Launch(const Engine::Transform& pickedUp) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera || !Feedbacks::RunDrawsFrames()) return;
    const Engine::Vec3 screen = camera->WorldToScreenPoint(pickedUp.position());
    const Engine::Vec2 canvas = Engine::ScreenToWorld({screen.x, screen.y});
    const Engine::Vec2 from = LocalPoint({canvas.x, canvas.y, 0});
    const int n = std::max(1, m_Count);
    // Coins still flying from an earlier pick-up shift the starting angle, so a second burst does
    // not repeat the directions of the first.
    const float start = static_cast<float>(m_Coins.size());
    for (int i = 0; i < n; ++i) {
        const float angle = (start + static_cast<float>(i)) * kGoldenAngle;
        Coin c;
        c.from = from;
        c.scatter = from + Engine::Vec2{std::cos(angle), std::sin(angle)} * m_ScatterDistance;
        // Flights are counted back from the last coin, which takes the full delay. With five coins
        // and a gap of 0.05 the first flies 0.2 shorter than the delay, the next 0.15, then 0.1,
        // 0.05 and 0.
        c.flight = Data::PlayerData::kUIEffectDelay - static_cast<float>(n - 1 - i) * m_LandingGap;
        c.last = i == n - 1;
        m_Coins.push_back(c);
    }
    GeometryChanged();
}

void CoinFlyer::Update() {
    if (m_Coins.empty()) return;
    const float dt = Engine::Time::deltaTime();
    bool landed = false;
    for (Coin& c : m_Coins) {
        c.age += dt;
        // Must be noted before the erase below, which removes the very coin that carries the flag.
        // Two bursts ending in one frame play the feedback once.
        landed = landed || (c.last && c.age >= c.flight - Engine::kTimeEpsilon);
    }
    std::erase_if(m_Coins, [](const Coin& c) { return c.age >= c.flight - Engine::kTimeEpsilon; });
    if (landed && m_LandFeedback) m_LandFeedback->PlayFeedbacks();
    GeometryChanged();
}

Engine::Vec2 CoinFlyer::PositionOf(const Coin& c) const {
    // The swing takes at most half the flight: with a scatter time of 0.3, a flight of 0.4 swings
    // for 0.2 and keeps 0.2 for the way to the counter. Both legs meet at the scatter point.
    const float swing = std::min(m_ScatterTime, c.flight * 0.5f);
    if (c.age < swing) return c.from + (c.scatter - c.from) * Engine::EaseOutQuad(c.age / swing);
    const float t = std::clamp((c.age - swing) / std::max(c.flight - swing, 1e-3f), 0.0f, 1.0f);
    // The target is looked up on every call, so a counter that moves is still hit.
    return c.scatter + (TargetPoint() - c.scatter) * Engine::EaseInQuad(t);
}

Engine::Vec2 CoinFlyer::LocalPoint(Engine::Vec3 canvasPoint) const {
    const Engine::Vec3 local = transform()->InverseTransformPoint(canvasPoint);
    return {local.x, local.y};
}

Engine::Vec2 CoinFlyer::TargetPoint() const {
    Engine::RectTransform* target = m_Target.Get();
    if (!target) return {0, 0};
    const Engine::Rect box = target->rect();
    return LocalPoint(target->transform()->TransformPoint({box.x + box.width / 2, box.y + box.height / 2, 0}));
}

void CoinFlyer::BuildGeometry(Engine::UIMesh& mesh, const Engine::Rect&) {
    for (const Coin& c : m_Coins) {
        // A large count times the gap can leave a flight of zero or less; such a coin counts as
        // landed instead of dividing by zero.
        const float t = c.flight > 0 ? std::clamp(c.age / c.flight, 0.0f, 1.0f) : 1.0f;
        const float size = m_Size * (1 + (kLandingScale - 1) * Engine::EaseInQuad(t));
        const Engine::Vec2 at = PositionOf(c);
        mesh.AddRect({at.x - size / 2, at.y - size / 2, size, size}, {0, 0, 1, 1});
    }
}

const std::shared_ptr<const Engine::Texture>& CoinFlyer::DrawnTexture() const {
    const Engine::Sprite* sprite = m_Sprite.Get();
    return sprite ? sprite->texture() : Graphic::DrawnTexture();
}

}  // namespace Corvane::UI
