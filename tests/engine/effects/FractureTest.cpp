/*
 * Breaks objects of a fixture scene and follows their pieces through flight, fading and removal. A
 * box without authored pieces is cut into new shards that are destroyed at the end, while the
 * gate's authored pieces are lent out and return to their holder. Both last 60 frames, and the
 * second half of that is the fade. The last test checks the box cutting by itself.
 */
#include "engine/core/SceneManager.h"
#include "engine/effects/BoxShards.h"
#include "engine/effects/Fracture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::Fracture;
using Engine::GameObject;
using Engine::Vec3;

namespace {

struct FractureScene {
    ::Test::Harness h{::Test::FixtureDir("effects")};
    // The harness is a member with its own initializer, so it is already running when this body
    // loads the scene.
    FractureScene() {
        Engine::SceneManager::LoadScene("Fracture");
        h.Step();
    }
    // Both lookups are dereferenced unchecked, so the name must belong to an object in the scene
    // that has a Fracture.
    static Fracture& Of(const char* name) { return *GameObject::Find(name)->GetComponent<Fracture>(); }
};

TEST(Fracture, BreakHidesTheBoxAndThrowsItsShardsOutwardsWithBodies) {
    FractureScene s;
    Fracture& f = s.Of("Box");
    GameObject* box = f.gameObject();
    f.Break();
    EXPECT_TRUE(f.isBroken());
    EXPECT_FALSE(box->GetComponent<Engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(box->GetComponent<Engine::BoxCollider>()->enabled());
    const auto shards = f.livePieces();
    ASSERT_EQ(shards.size(), 8u);
    std::vector<float> startDistance;
    for (GameObject* shard : shards) {
        EXPECT_EQ(shard->transform()->parent(), nullptr);
        // Shards have no parent to tie them to the box, so belonging to its scene is what lets an
        // unload take them along.
        EXPECT_EQ(shard->scene(), box->scene());
        EXPECT_NE(shard->GetComponent<Engine::Rigidbody>(), nullptr);
        EXPECT_NE(shard->GetComponent<Engine::BoxCollider>(), nullptr);
        EXPECT_EQ(shard->GetComponent<Engine::MeshRenderer>()->sharedMaterial(),
                  box->GetComponent<Engine::MeshRenderer>()->sharedMaterial());
        // A 2 m box cut 2 x 2 x 2: metre cubes half a metre off the centre on every axis.
        EXPECT_NEAR(shard->transform()->lossyScale().x, 1, 1e-5f);
        startDistance.push_back(glm::distance(shard->transform()->position(), box->transform()->position()));
        // Half a metre on each of three axes gives sqrt(3 * 0.25), about 0.866.
        EXPECT_NEAR(startDistance.back(), std::sqrt(0.75f), 1e-4f);
    }
    // Fifteen frames are a quarter of a second, in which each shard must get at least 0.3 m
    // further from the box.
    s.h.Step(15);
    for (size_t i = 0; i < shards.size(); ++i)
        EXPECT_GT(glm::distance(shards[i]->transform()->position(), box->transform()->position()), startDistance[i] + 0.3f);
}

TEST(Fracture, ShardsShrinkOverTheLastOfTheirLifeAndAreThenRemoved) {
    FractureScene s;
    Fracture& f = s.Of("Box");
    f.Break();
    // A Ref turns false once its object is destroyed, so it can still be tested after the shard is
    // gone, when a plain pointer would dangle.
    const Engine::Ref<GameObject> shard = f.livePieces().front();
    s.h.Step(30);
    EXPECT_NEAR(shard->transform()->localScale().x, 1, 1e-4f);
    // Shrinking starts at frame 30 and ends at frame 60, so frame 45 is half way and the scale is
    // 0.5.
    s.h.Step(15);
    EXPECT_NEAR(shard->transform()->localScale().x, 0.5f, 0.01f);
    s.h.Step(15);
    EXPECT_FALSE(shard);
    EXPECT_TRUE(f.livePieces().empty());
    EXPECT_EQ(GameObject::Find("Box Shard 0"), nullptr);
    // Still broken until restored; breaking again is then possible.
    f.Break();
    // Breaking something already broken does nothing, so no new shards appear before Restore.
    EXPECT_TRUE(f.livePieces().empty());
    f.Restore();
    EXPECT_TRUE(f.gameObject()->GetComponent<Engine::MeshRenderer>()->enabled());
    f.Break();
    EXPECT_EQ(f.livePieces().size(), 8u);
}

TEST(Fracture, AuthoredPiecesFlyLooseFadeAndGoBackHiddenIntoTheirHolder) {
    FractureScene s;
    Fracture& f = s.Of("Gate");
    GameObject* holder = f.pieces.Get();
    f.Break();
    const auto pieces = f.livePieces();
    ASSERT_EQ(pieces.size(), 2u);
    // The pieces leave the holder while they fly, so the holder has no children until they are put
    // back.
    EXPECT_EQ(holder->transform()->childCount(), 0);
    for (GameObject* piece : pieces) {
        EXPECT_TRUE(piece->activeInHierarchy());
        EXPECT_NE(piece->GetComponent<Engine::Rigidbody>(), nullptr);
        EXPECT_NE(piece->GetComponent<Engine::BoxCollider>(), nullptr);
    }
    auto* left = pieces[0]->GetComponent<Engine::MeshRenderer>();
    Engine::Material* stone = left->sharedMaterial();
    s.h.Step(45);
    // Half way through the default half-second fade.
    EXPECT_EQ(left->drawnMaterial().shader(), Engine::ShaderKind::Transparent);
    EXPECT_NEAR(left->GetColor("_BaseColor").a, 0.5f, 0.02f);
    // The fade touches only alpha, so the colour itself must still be the material's own.
    EXPECT_EQ(left->GetColor("_BaseColor").r, stone->color().r);
    s.h.Step(15);
    EXPECT_TRUE(f.livePieces().empty());
    ASSERT_EQ(holder->transform()->childCount(), 2);
    GameObject* back = holder->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(back->activeSelf());
    // Compared exactly: the piece returns to its authored place and nothing of the flight may
    // remain.
    EXPECT_EQ(back->transform()->localPosition(), Vec3(-0.25f, 0, 0));
    EXPECT_EQ(left->sharedMaterial(), stone);
    // A leftover override would keep the piece transparent the next time the gate breaks.
    EXPECT_TRUE(left->overrides().empty());
    f.Restore();
    f.Break();
    EXPECT_EQ(f.livePieces().size(), 2u);
}

TEST(Fracture, NothingOutlivesItsSceneOrItsObjectMidFlight) {
    for (bool unloadScene : {true, false}) {
        SCOPED_TRACE(unloadScene ? "scene unloaded" : "object destroyed");
        FractureScene s;
        Fracture& box = s.Of("Box");
        Fracture& gate = s.Of("Gate");
        box.Break();
        gate.Break();
        std::vector<Engine::Ref<GameObject>> flying;
        for (Fracture* f : {&box, &gate})
            for (GameObject* piece : f->livePieces()) flying.emplace_back(piece);
        // Ten frames are well short of the 60-frame life, so the pieces are still in the air when
        // their scene or owner goes.
        s.h.Step(10);
        if (unloadScene) {
            Engine::SceneManager::UnloadSceneAsync("Fracture");
        } else {
            Engine::Destroy(box.gameObject());
            Engine::Destroy(gate.gameObject());
        }
        s.h.Step(2);
        for (const auto& piece : flying) EXPECT_FALSE(piece);
    }
}

TEST(BoxShards, CutIntoCellsAsNearCubesAsTheCountAllows) {
    struct Case {
        Vec3 size;
        int count;
        Vec3 cell;
    };
    // The cuts go where the box is longest: 3 x 1 x 1 in three gives unit cubes, and 1 x 4 x 1 in
    // two gives 1 x 2 x 1. A count of 0 is treated as 1 and returns the whole box.
    for (const Case& c : {Case{{2, 2, 2}, 8, {1, 1, 1}}, Case{{3, 1, 1}, 3, {1, 1, 1}}, Case{{1, 4, 1}, 2, {1, 2, 1}},
                          Case{{2, 2, 2}, 1, {2, 2, 2}}, Case{{2, 2, 2}, 0, {2, 2, 2}}}) {
        const auto cells = Engine::CutBox({Vec3(0), c.size * 0.5f}, c.count);
        ASSERT_EQ(cells.size(), static_cast<size_t>(std::max(c.count, 1)));
        Vec3 sum(0);
        for (const auto& b : cells) {
            // Extents are half sizes, hence the doubling before the comparison with the full cell.
            EXPECT_EQ(b.extents * 2.0f, c.cell);
            sum += b.center;
        }
        // The box is centred on the origin, so the centres of equal cells filling it must cancel
        // out.
        EXPECT_LT(glm::length(sum), 1e-5f);
    }
}

}  // namespace
