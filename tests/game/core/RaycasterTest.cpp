/*
 * Exercises the Raycaster component against a row of three crates in a physics scene. Each test
 * builds a harness, then the row, sets the probe's fields and steps frames; the probe casts by
 * itself during a step, and the results are read from its hit list and its single hit. Covered are
 * the three cast forms, the limits by distance, layer and tag, and the schedules that decide in
 * which frames a cast is made.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/core/Raycaster.h"
#include "tests/engine/physics/PhysicsKit.h"
#include <gtest/gtest.h>
#include <set>

using Corvane::Plugins::Raycaster::Raycaster;

namespace RaycasterTest {

// Three crates along +z from the probe: "Near" at 2 (tag "Crate"), "Middle" at 4 (tag "Gate"),
// "Far" at 6 (tag "Crate"); the probe looks along +z.
struct Row {
    // Creates engine objects, so a harness must exist before a Row is made.
    Row() {
        for (auto [name, z, tag] : {std::tuple{"Near", 2.0f, "Crate"}, {"Middle", 4.0f, "Gate"}, {"Far", 6.0f, "Crate"}})
            ::Test::MakeBox(name, {0, 0, z}, {1, 1, 0.5f})->SetTag(tag);
        probe = Engine::GameObject::Create("Probe")->AddComponent<Raycaster>();
    }
    // Returns a set because hits may arrive in any order. Duplicates vanish in it, so the number
    // of hits has to be checked separately.
    static std::set<std::string> Names(const std::vector<Corvane::Plugins::Raycaster::HitObject>& hits) {
        std::set<std::string> names;
        for (const auto& hit : hits) names.insert(hit.m_Transform->gameObject()->name());
        return names;
    }
    // The cast's form, a box and a sphere both 0.4 across.
    void Shape(Raycaster::Type type) const {
        probe->m_Type = type;
        probe->m_BoxCastSettings.m_Extens = {0.4f, 0.4f, 0.4f};
        probe->m_SphereCastSettings.m_Radius = 0.2f;
    }
    // An empty m_HitObject reads as "none", which lets one comparison cover both a kept and a
    // missing hit.
    std::string Single() const { return probe->m_HitObject ? probe->m_HitObject->m_Transform->gameObject()->name() : "none"; }

    Raycaster* probe;
};

const Raycaster::Type kTypes[] = {Raycaster::Type::Line, Raycaster::Type::Box, Raycaster::Type::Sphere};

TEST(Raycaster, ACastOfEachFormKeepsEveryHitAndCopiesTheFirstReceived) {
    for (Raycaster::Type type : kTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        ::Test::Harness harness(::Test::PhysicsFixture());
        // Built anew under a fresh harness for each form, so no crates are left over from the one
        // before.
        Row row;
        row.Shape(type);
        harness.Step();
        ASSERT_EQ(row.probe->m_HitObjects.size(), 3u);
        EXPECT_EQ(Row::Names(row.probe->m_HitObjects), (std::set<std::string>{"Near", "Middle", "Far"}));
        ASSERT_TRUE(row.probe->m_HitObject);
        EXPECT_EQ(row.probe->m_HitObject->m_Transform.Get(), row.probe->m_HitObjects[0].m_Transform.Get())
            << "the first received, nearest or not";
        for (const auto& hit : row.probe->m_HitObjects) {
            // The crates are 0.5 deep, so the front face lies 0.25 before the centre: "Near" at 2
            // has it at 1.75.
            const float front = hit.m_Transform->position().z - 0.25f;
            EXPECT_NEAR(hit.m_Point.z, front, 0.05f);
            // The distance is the way travelled by the centre of the shape. A box or sphere
            // reaches 0.2 ahead of it and stops that much earlier: 1.55 for "Near", where a line
            // measures 1.75.
            EXPECT_NEAR(hit.m_Distance, front - (type == Raycaster::Type::Line ? 0 : 0.2f), 0.05f);
        }
    }
}

TEST(Raycaster, DistanceAndLayersLimitWhatIsHit) {
    ::Test::Harness harness(::Test::PhysicsFixture());
    Row row;
    // Each limit removes one crate: the mask leaves out "Middle" by its layer, and the front of
    // "Far" at 5.75 is beyond the distance of 5.
    Engine::GameObject::Find("Middle")->SetLayer(Engine::Layers::NameToLayer("RangeWall"));
    row.probe->m_MaxDistance = 5;
    row.probe->m_HitLayers = Engine::Layers::GetMask({"Default"});
    harness.Step();
    EXPECT_EQ(Row::Names(row.probe->m_HitObjects), (std::set<std::string>{"Near"}));
    // Five units to the side is clear of the line, so the next cast hits nothing and must also
    // empty the results of the one before.
    Engine::GameObject::Find("Near")->transform()->SetPosition({5, 0, 2});
    harness.Step();
    EXPECT_TRUE(row.probe->m_HitObjects.empty());
    EXPECT_FALSE(row.probe->m_HitObject) << "nothing hit leaves it empty";
}

TEST(Raycaster, ASingleCastKeepsTheNearestHitOnlyWhenItsTagIsWanted) {
    for (Raycaster::Type type : kTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        ::Test::Harness harness(::Test::PhysicsFixture());
        Row row;
        row.Shape(type);
        row.probe->m_CastMultiple = false;
        // One blank entry is put in as a marker, to show later that single casts neither clear nor
        // extend the list.
        row.probe->m_HitObjects = {Corvane::Plugins::Raycaster::HitObject{}};
        struct Case {
            std::vector<std::string> tags;
            // The tag is tested on the nearest hit only. With {"Gate"} the cast stops at "Near",
            // finds the wrong tag and does not look on to "Middle"; an empty tag list accepts
            // nothing.
            const char* kept;
        } cases[] = {{{"Crate"}, "Near"}, {{"Gate"}, "none"}, {{}, "none"}, {{"Gate", "Crate"}, "Near"}};
        for (const Case& c : cases) {
            row.probe->m_HitTags = c.tags;
            harness.Step();
            EXPECT_EQ(row.Single(), c.kept) << c.tags.size();
        }
        EXPECT_EQ(row.probe->m_HitObjects.size(), 1u) << "a single cast leaves the list as it was";
        // With "Near" out of the way "Middle" is the nearest, so the same "Gate" tag now matches.
        Engine::GameObject::Find("Near")->transform()->SetPosition({5, 0, 2});
        row.probe->m_HitTags = {"Gate"};
        harness.Step();
        EXPECT_EQ(row.Single(), "Middle");
    }
}

// The frames, of `frames`, in which the probe cast: each frame its list is emptied, a cast refills it.
int FramesWithACast(::Test::Harness& harness, Raycaster& probe, int frames) {
    int casts = 0;
    for (int i = 0; i < frames; ++i) {
        probe.m_HitObjects.clear();
        harness.Step();
        // Relies on multiple casts and a crate in front of the probe. A frame counts once, however
        // many casts it made.
        if (!probe.m_HitObjects.empty()) ++casts;
    }
    return casts;
}

TEST(Raycaster, EachScheduleCastsWhenItSays) {
    // The counts fit frames of 1/60 s and physics steps of 0.02 s: 60 frames are one second with
    // 50 steps, and 120 frames are two seconds with four casts half a second apart. One cast more
    // or less is accepted for where the steps fall.
    struct Case {
        Raycaster::UpdateMethod method;
        int frames;
        int casts;
    } cases[] = {{Raycaster::UpdateMethod::EveryFrame, 60, 60},
                 {Raycaster::UpdateMethod::AfterFrame, 60, 60},
                 {Raycaster::UpdateMethod::EveryPhysicsStep, 60, 50},
                 {Raycaster::UpdateMethod::Manual, 120, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        ::Test::Harness harness(::Test::PhysicsFixture());
        Row row;
        row.probe->m_UpdateMethod = c.method;
        row.probe->m_UpdateTimeStep = 0.5f;
        EXPECT_NEAR(FramesWithACast(harness, *row.probe, c.frames), c.casts, 1);
    }
}

TEST(Raycaster, TheManualScheduleCastsOnItsFirstFrame) {
    ::Test::Harness harness(::Test::PhysicsFixture());
    Row row;
    row.probe->m_UpdateMethod = Raycaster::UpdateMethod::Manual;
    row.probe->m_UpdateTimeStep = 0.5f;
    EXPECT_EQ(FramesWithACast(harness, *row.probe, 1), 1);
    // Frame 29 is the last one checked, just short of the 30 frames that make up the half second.
    EXPECT_EQ(FramesWithACast(harness, *row.probe, 28), 0);
}

TEST(Raycaster, AfterFrameSeesWhatThisFramesUpdatesMoved) {
    ::Test::Harness harness(::Test::PhysicsFixture());
    Row row;
    row.probe->m_UpdateMethod = Raycaster::UpdateMethod::AfterFrame;
    harness.Step();
    Engine::GameObject::Find("Near")->transform()->SetPosition({5, 0, 2});
    // The move is made between frames, so it is handed to physics here, before the next step
    // casts.
    Engine::Physics::SyncTransforms();
    harness.Step();
    EXPECT_EQ(Row::Names(row.probe->m_HitObjects), (std::set<std::string>{"Middle", "Far"}));
}

}  // namespace RaycasterTest
