#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "game/core/EventPayload.h"
#include <vector>

namespace Engine {
class FeedbackSequence;
class RectTransform;
}  // namespace Engine

namespace Corvane::UI {

// The coins of a pick-up flying into the coin counter: `m_Count` coin icons leave the point where the
// camera shows the picked-up coin, scatter, and land on `m_Target` one after another, the last just as
// the coins reach the level's amount (and so the counter); `m_LandFeedback` plays as the last lands.
// Drawn over its rect, in its space; a run that draws no frames launches none.
class CoinFlyer : public Engine::Graphic {
    VR_COMPONENT(CoinFlyer)
public:
    struct Coin {
        Engine::Vec2 from{0, 0};
        Engine::Vec2 scatter{0, 0};  // where it swings out to before it heads for the counter
        float age = 0;
        float flight = 0;  // seconds from the pick-up to its landing
        bool last = false;
    };

    CoinFlyer() { m_RaycastTarget = false; }
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Sends a pick-up's coins from a scene object (a coin on the track) to the counter.
    void Launch(const Engine::Transform& pickedUp);
    const std::vector<Coin>& coins() const { return m_Coins; }
    // Where a coin is drawn now, in the flyer's space.
    Engine::Vec2 PositionOf(const Coin& c) const;

    Engine::Ref<Engine::Sprite> m_Sprite;
    Engine::Ref<Engine::RectTransform> m_Target;
    Engine::Ref<Engine::FeedbackSequence> m_LandFeedback;
    int32_t m_Count = 5;
    float m_Size = 64;
    float m_ScatterDistance = 150;
    float m_ScatterTime = 0.3f;
    float m_LandingGap = 0.05f;  // seconds between two landings

protected:
    void BuildGeometry(Engine::UIMesh& mesh, const Engine::Rect& rect) override;
    const std::shared_ptr<const Engine::Texture>& DrawnTexture() const override;

private:
    void OnCollectMoney(const Managers::EventPayload* _params);
    Engine::Vec2 LocalPoint(Engine::Vec3 canvasPoint) const;
    Engine::Vec2 TargetPoint() const;

    std::vector<Coin> m_Coins;
};

}  // namespace Corvane::UI
