#include "engine/core/Time.h"
#include "engine/core/Layers.h"
#include "engine/ui/Collider2D.h"
#include "tests/engine/ui/UiBuilder.h"
#include <gtest/gtest.h>

using Engine::BoxCollider2D;
using Engine::Collider2D;
using Engine::GameObject;
using Engine::RectTransform;

namespace {

// Every trigger report an object receives: "+Other" on enter, "-Other" on exit, with the frame. Kept
// outside the component, which may be destroyed.
struct Reports {
    std::vector<std::string> events;
    std::vector<uint64_t> frames;
};

class TriggerLog : public Engine::Component {
    VR_COMPONENT(TriggerLog)
public:
    Reports* reports = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Note("+" + other.name()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("-" + other.name()); }

private:
    void Note(std::string e) {
        reports->events.push_back(std::move(e));
        reports->frames.push_back(Engine::Time::frameCount());
    }
};

// Moves its rect right by a fixed step every frame.
class Mover : public Engine::Component {
    VR_COMPONENT(Mover)
public:
    float step = 10;
    void Update() override {
        auto* rt = GetComponent<RectTransform>();
        rt->SetAnchoredPosition(rt->anchoredPosition() + Engine::Vec2{step, 0});
    }
};

struct Scene {
    // The reports outlive the engine, whose end still reports exits.
    std::unique_ptr<Reports> moverReports = std::make_unique<Reports>();
    std::unique_ptr<Reports> zoneReports = std::make_unique<Reports>();
    ::Test::Harness h{::Test::FixtureDir("ui")};
    GameObject* canvas = ::Test::MakeCanvas();
    // A 100-wide mover from x 100 to 200, and a zone from x 500 to 700.
    GameObject* mover = ::Test::MakeRectAt(canvas, "Mover", {150, 960}, {100, 100});
    GameObject* zone = ::Test::MakeRectAt(canvas, "Zone", {600, 960}, {200, 200});
    Reports* moverLog = moverReports.get();
    Reports* zoneLog = zoneReports.get();
    Scene(bool body = true) {
        mover->AddComponent<TriggerLog>()->reports = moverLog;
        zone->AddComponent<TriggerLog>()->reports = zoneLog;
        mover->AddComponent<BoxCollider2D>();
        if (body) mover->AddComponent<Engine::Rigidbody2D>();
        zone->AddComponent<BoxCollider2D>();
        mover->AddComponent<Mover>();
    }
    float MoverRight() { return mover->GetComponent<RectTransform>()->worldCorners()[2].x; }
};

TEST(Trigger2D, AMovingRectEntersAndLeavesAZoneOnce) {
    Scene s;
    float enteredAt = 0;
    while (s.moverLog->events.empty() && Engine::Time::frameCount() < 200) {
        s.h.Step();
        enteredAt = s.MoverRight();
    }
    EXPECT_EQ(s.moverLog->events, std::vector<std::string>{"+Zone"});
    EXPECT_EQ(s.zoneLog->events, std::vector<std::string>{"+Mover"});
    // Reported in the first frame the rects overlap.
    EXPECT_GT(enteredAt, 500);
    EXPECT_LE(enteredAt, 510);
    s.h.Step(80);
    EXPECT_EQ(s.moverLog->events, (std::vector<std::string>{"+Zone", "-Zone"}));
    EXPECT_EQ(s.zoneLog->events, (std::vector<std::string>{"+Mover", "-Mover"}));
    // Its right edge reaches 510 on step 31; its left edge reaches 700, where the rects only touch, on 60.
    EXPECT_EQ(s.moverLog->frames[1] - s.moverLog->frames[0], 29u);
}

TEST(Trigger2D, NeedsABodyOnOneSide) {
    Scene s(false);
    s.h.Step(100);
    EXPECT_TRUE(s.moverLog->events.empty());
    EXPECT_TRUE(s.zoneLog->events.empty());
}

TEST(Trigger2D, BulletsTakeNoPart) {
    Scene s;
    ASSERT_GE(Engine::Layers::NameToLayer("Bullet"), 0);
    s.mover->SetLayer(Engine::Layers::NameToLayer("Bullet"));
    s.h.Step(100);
    EXPECT_TRUE(s.zoneLog->events.empty());
}

TEST(Trigger2D, AZoneThatGoesAwayEndsItsOverlaps) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> remove;
        std::vector<std::string> zoneHears;
    } cases[] = {
        {"collider disabled", [](Scene& s) { s.zone->GetComponent<BoxCollider2D>()->SetEnabled(false); },
         {"+Mover", "-Mover"}},
        // An inactive object hears nothing more.
        {"object deactivated", [](Scene& s) { s.zone->SetActive(false); }, {"+Mover"}},
        {"object destroyed", [](Scene& s) { Engine::Destroy(s.zone); }, {"+Mover", "-Mover"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.mover->GetComponent<Mover>()->step = 0;
        s.mover->GetComponent<RectTransform>()->SetAnchoredPosition({600, -960});
        s.h.Step(2);
        ASSERT_EQ(s.moverLog->events, std::vector<std::string>{"+Zone"});
        c.remove(s);
        s.h.Step(2);
        EXPECT_EQ(s.moverLog->events, (std::vector<std::string>{"+Zone", "-Zone"}));
        EXPECT_EQ(s.zoneLog->events, c.zoneHears);
    }
}

TEST(Trigger2D, TurnedBoxesOverlapOnlyWhereTheyReallyMeet) {
    Scene s;
    s.mover->GetComponent<Mover>()->step = 0;
    // A square turned 45 degrees, centred up and left of the zone's top-left corner (500, 1060 with y
    // up): its bounds overlap the zone's, its edge passes outside the corner.
    s.mover->GetComponent<RectTransform>()->SetAnchoredPosition({440, 1130 - 1920});
    s.mover->transform()->SetLocalEulerAngles({0, 0, 45});
    s.h.Step(2);
    EXPECT_TRUE(s.moverLog->events.empty());
    // Lower, its right corner pokes into the zone.
    s.mover->GetComponent<RectTransform>()->SetAnchoredPosition({440, 1000 - 1920});
    s.h.Step(2);
    EXPECT_EQ(s.moverLog->events, std::vector<std::string>{"+Zone"});
}

TEST(BoxCollider2D, AGivenSizeReplacesTheRect) {
    Scene s;
    auto* box = s.mover->GetComponent<BoxCollider2D>();
    box->SetSize({20, 20});
    box->SetOffset({30, 0});
    const Engine::Rect b = Engine::BoundsOf(box->WorldCorners());
    EXPECT_NEAR(b.x, 150 + 30 - 10, 1e-3f);
    EXPECT_NEAR(b.width, 20, 1e-3f);
}

}  // namespace
