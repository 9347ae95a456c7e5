/*
 * Plays the shipped game screen in a test harness and checks how picked-up coins travel to the
 * coin counter. ScreenRun builds the scene and finds the flyer and the counter; a test then adds
 * 40 coins through PlayerData and follows both objects as game time advances. Positions are
 * compared in window pixels, where the camera's view of the road and the interface canvas meet.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/FindObjectOfType.h"
#include "game/data/PlayerData.h"
#include "game/ui/CoinFlyer.h"
#include "game/ui/CurrencyBar.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace CoinFlyerTest {
namespace {

using Corvane::Core::Utilities::FindObjectOfType;
using Corvane::Managers::EventManager;
using Corvane::UI::CoinFlyer;
using Engine::Vec2;
using Engine::Vec3;

// The shipped game screen in play, under a camera that looks down the road.
struct ScreenRun {
    ScreenRun() {
        Engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 4, -8});
        eye->transform()->LookAt({0, 1, 6});
        eye->AddComponent<Engine::Camera>();
        Engine::Instantiate(Engine::TemplateRef{"Screens/GameScreen"});
        harness.Step();
        EventManager::TriggerEvent("PlayStart", Corvane::Managers::EventPayload{{"levelindex", 0}});
        harness.StepSeconds(0.5);
        flyer = FindObjectOfType<CoinFlyer>();
        counter = FindObjectOfType<Corvane::Core::UI::CurrencyBar>();
    }
    std::string shown() const { return counter->m_CurrencyText->text(); }
    // Window pixels of a point in the flyer's space.
    Vec2 OnScreen(Vec2 local) const {
        // The flyer's transform takes the local point to canvas space, and WorldToScreen takes
        // that to window pixels, the same units the main camera gives for the pick-up.
        const Vec3 canvas = flyer->transform()->TransformPoint({local.x, local.y, 0});
        return Engine::WorldToScreen({canvas.x, canvas.y});
    }
    Vec2 CounterCoin() const {
        // The middle of the target's bounding box: a box starting at x 100 with width 40 gives
        // 120.
        const Engine::Rect box = Engine::BoundsOf(flyer->m_Target->screenCorners());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // As a member initialiser this runs before the constructor body, so the harness exists before
    // the first game object is created. The two pointers below are borrowed from the scene and
    // stay null until the lookups at the end of the constructor.
    Test::Harness harness{VR_CONTENT_DIR};
    CoinFlyer* flyer = nullptr;
    Corvane::Core::UI::CurrencyBar* counter = nullptr;
};

// The coins leave the pick-up where the camera shows it and land on the counter's coin; the counter
// shows the pick-up only once they are down.
TEST(CoinFlyer, FliesFromThePickUpIntoTheCounterWhichCountsOnlyOnceTheyLand) {
    ScreenRun run;
    ASSERT_NE(run.flyer, nullptr);
    ASSERT_NE(run.counter, nullptr);
    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    coin->transform()->SetPosition({1.5f, 1, 10});
    Corvane::Data::PlayerData::Instance()->IncreaseInGameCoin(40, "test", true, coin->transform());
    ASSERT_EQ(run.flyer->coins().size(), static_cast<size_t>(run.flyer->m_Count));
    const Vec3 pickUp = Engine::Camera::main()->WorldToScreenPoint(coin->transform()->position());
    // No frame has passed since the coins were added, so the first one must still be at its
    // starting point. Two pixels allow for rounding on the two different routes to window space.
    EXPECT_LT(glm::distance(run.OnScreen(run.flyer->PositionOf(run.flyer->coins()[0])), Vec2(pickUp)), 2.0f);

    run.harness.StepSeconds(0.9);
    EXPECT_EQ(run.shown(), "0") << "nothing counted while the coins fly";
    ASSERT_FALSE(run.flyer->coins().empty());
    // The last coin in the list must have covered more than half the way after 0.9 s: if the
    // pick-up is 800 pixels from the counter, it has to be within 400.
    const Vec2 near = run.OnScreen(run.flyer->PositionOf(run.flyer->coins().back()));
    EXPECT_LT(glm::distance(near, run.CounterCoin()), glm::distance(Vec2(pickUp), run.CounterCoin()) / 2);

    // This makes 1.02 s since the pick-up. The counter may still be climbing here, so the text
    // only has to differ from "0"; the exact 40 is checked a second later.
    run.harness.StepSeconds(0.12);
    EXPECT_TRUE(run.flyer->coins().empty());
    EXPECT_NE(run.shown(), "0") << "the counter ticks as the last coin lands";
    run.harness.StepSeconds(1);
    EXPECT_EQ(run.shown(), "40");
}

// Without the interface effect the coins count at once and nothing flies.
TEST(CoinFlyer, StaysStillForCoinsAddedWithoutTheEffect) {
    ScreenRun run;
    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    Corvane::Data::PlayerData::Instance()->IncreaseInGameCoin(40, "test", false, coin->transform());
    EXPECT_TRUE(run.flyer->coins().empty());
    run.harness.StepSeconds(0.5);
    EXPECT_EQ(run.shown(), "40");
}

}  // namespace
}  // namespace CoinFlyerTest
