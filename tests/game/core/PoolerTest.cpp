/*
 * Exercises two object pools with different rules. Pooler builds its copies while its scene loads
 * and hands them out in a fixed ring, whether or not a copy is still in use. ObjectPooler is
 * filled by an explicit call, hands out a copy that is inactive, and makes a new one only when it
 * may grow. The Pooler tests take their set-up from fixture scenes, while the ObjectPooler tests
 * set the fields in code before filling.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/ObjectPooler.h"
#include "game/game_flow/Pooler.h"
#include "game/game_flow/LevelManager.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Corvane::Managers::LevelManager;
using Corvane::Managers::Pooler;
using Corvane::Plugins::Pool::ObjectPooler;
using Engine::GameObject;

namespace PoolTest {

// Needs a running harness and a scene with an object named "Pooler" that carries the component.
// The pools are already built when this returns.
Pooler* LoadPooler(const char* scene) {
    Engine::SceneManager::LoadScene(scene);
    return Engine::GameObject::Find("Pooler")->GetComponent<Pooler>();
}

TEST(Pooler, BuildsInactiveCopiesUnderThePoolContainer) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Pooler* pooler = LoadPooler("PoolLevel");
    Engine::Transform* container = LevelManager::Instance()->m_PoolObjectsContainer.Get();
    ASSERT_EQ(pooler->m_Pools[0].m_PooledObjects.size(), 3u);
    // The count covers the whole container, so the scene's second pool, of size 0, has added
    // nothing to it.
    ASSERT_EQ(container->childCount(), 3);
    for (const auto& copy : pooler->m_Pools[0].m_PooledObjects) {
        EXPECT_EQ(copy->transform()->parent(), container);
        EXPECT_FALSE(copy->activeSelf());
    }
}

TEST(Pooler, HandsOutTheRingInTurnAndReactivatesTheOldest) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Pooler* pooler = LoadPooler("PoolLevel");
    // Three requests go once round the ring of three, which brings the fourth back to a and the
    // fifth to b.
    GameObject* a = pooler->GetPooledObject(0);
    GameObject* b = pooler->GetPooledObject(0);
    GameObject* c = pooler->GetPooledObject(0);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    // A is still out (active) when the fourth request comes: it is handed out again all the same.
    EXPECT_EQ(pooler->GetPooledObject(0), a);
    EXPECT_TRUE(a->activeSelf());
    // Its user put it away meanwhile: the next turn wakes it.
    b->SetActive(false);
    EXPECT_EQ(pooler->GetPooledObject(0), b);
    EXPECT_TRUE(b->activeSelf());
}

TEST(Pooler, IndicesOutsideThePoolsAndEmptyPoolsGiveNothing) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Pooler* pooler = LoadPooler("PoolLevel");
    // The scene has pools 0 and 1, so 2 is the first index past the end and -1 lies below the
    // start.
    for (int index : {2, 3, -1}) EXPECT_EQ(pooler->GetPooledObject(index), nullptr) << "index " << index;
    // The index is valid here but the pool holds no copies, so a caller has to expect null from an
    // existing pool too.
    EXPECT_EQ(pooler->GetPooledObject(1), nullptr) << "a pool of size 0";
}

TEST(Pooler, ACopyDestroyedByItsUserLeavesTheRing) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Pooler* pooler = LoadPooler("PoolLevel");
    GameObject* a = pooler->GetPooledObject(0);
    GameObject* b = pooler->GetPooledObject(0);
    GameObject* c = pooler->GetPooledObject(0);
    Engine::Destroy(a);
    // The destruction is carried out within the frame; only afterwards is the copy really gone.
    h.Step();
    // The ring is now b, c, so three requests give b, c, b: no null turns up in the place of a and
    // the order is kept.
    EXPECT_EQ(pooler->GetPooledObject(0), b);
    EXPECT_EQ(pooler->GetPooledObject(0), c);
    EXPECT_EQ(pooler->GetPooledObject(0), b);
}

TEST(Pooler, WithoutALevelManagerTheCopiesStayInThePoolersScene) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    // Another scene is active while the pool scene builds, as while a level loads beside the interface.
    Engine::SceneManager::CreateScene("Interface");
    // Loading additively keeps "Interface" as the active scene, so copies left in the active scene
    // would fail the scene check below.
    Engine::Scene* pools = Engine::SceneManager::LoadScene("PoolWithoutLevel", Engine::LoadSceneMode::Additive);
    Pooler* pooler = Engine::GameObject::Find("Pooler")->GetComponent<Pooler>();
    ASSERT_EQ(pooler->m_Pools[0].m_PooledObjects.size(), 2u);
    for (const auto& copy : pooler->m_Pools[0].m_PooledObjects) {
        EXPECT_EQ(copy->scene(), pools);
        EXPECT_EQ(copy->transform()->parent(), pooler->transform());
    }
    EXPECT_TRUE(h.Logged("[Pooler] No pool container in the level manager; copies are kept under Pooler"));
}

// Makes a filled pooler for the "Bullet" template. The settings are written before FillObjectPool
// because the fill works from them; a null parent is allowed.
ObjectPooler* MakeObjectPooler(const char* name, int size, bool expand, Engine::Transform* parent) {
    auto* pooler = GameObject::Create(name)->AddComponent<ObjectPooler>();
    pooler->ObjectToPool = Engine::TemplateRef{"Bullet"};
    pooler->PoolSize = size;
    pooler->PoolCanExpand = expand;
    pooler->m_PoolParent = parent;
    pooler->FillObjectPool();
    return pooler;
}

TEST(ObjectPooler, FillsNumberedCopiesInAHolderUnderItsParent) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    GameObject* parent = GameObject::Create("Effects");
    ObjectPooler* pooler = MakeObjectPooler("Shots", 3, false, parent->transform());
    Engine::WaitingPool* holder = pooler->m_Pool();
    ASSERT_NE(holder, nullptr);
    // The holder's name is built from the name of the pooler's object.
    EXPECT_EQ(holder->name(), "[SimpleObjectPooler] Shots");
    EXPECT_EQ(holder->transform()->parent(), parent->transform());
    ASSERT_EQ(pooler->m_PooledGameObjects.size(), 3u);
    // Copies are named after the template and numbered from 0, so a pool of three ends at
    // "Bullet-2".
    EXPECT_EQ(pooler->m_PooledGameObjects[0]->name(), "Bullet-0");
    EXPECT_EQ(pooler->m_PooledGameObjects[2]->name(), "Bullet-2");
    EXPECT_EQ(pooler->m_PooledGameObjects[2]->transform()->parent(), holder->transform());
    EXPECT_FALSE(pooler->m_PooledGameObjects[1]->activeSelf());
}

TEST(ObjectPooler, HandsOutInactiveCopiesAndGrowsOnlyWhenAllowed) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    for (bool expand : {false, true}) {
        ObjectPooler* pooler = MakeObjectPooler(expand ? "Growing" : "Fixed", 2, expand, nullptr);
        GameObject* first = pooler->GetPooledCopy();
        // The user switches the copy on, which marks it as taken; while inactive it would still
        // count as free for the next request.
        first->SetActive(true);
        GameObject* second = pooler->GetPooledCopy();
        ASSERT_NE(second, first);
        second->SetActive(true);
        GameObject* third = pooler->GetPooledCopy();
        if (!expand) {
            // A fixed pool with all copies active answers null, which its users must check for.
            EXPECT_EQ(third, nullptr);
            continue;
        }
        ASSERT_NE(third, nullptr);
        // Growing goes on with the numbering: after 0 and 1 comes 2, and the new copy joins the
        // list.
        EXPECT_EQ(third->name(), "Bullet-2");
        EXPECT_EQ(pooler->m_PooledGameObjects.size(), 3u);
        // Switching a copy off is all it takes to give it back; there is no separate return call.
        first->SetActive(false);
        EXPECT_EQ(pooler->GetPooledCopy(), first);
    }
}

TEST(ObjectPooler, SharedHolderCopiesCountTowardsThePoolSize) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    GameObject* go = GameObject::Create("Shared");
    auto* first = go->AddComponent<ObjectPooler>();
    auto* second = go->AddComponent<ObjectPooler>();
    for (ObjectPooler* p : {first, second}) {
        p->ObjectToPool = Engine::TemplateRef{"Bullet"};
        // Has to be set before the fills, since the fill decides which holder a pooler uses.
        p->mutualizeWaitingPools = true;
    }
    first->PoolSize = 2;
    second->PoolSize = 3;
    // The order of the fills matters: the first makes two copies in the holder, and the second,
    // which wants three, takes over those two and adds only "Bullet-2".
    first->FillObjectPool();
    second->FillObjectPool();
    EXPECT_EQ(first->m_Pool(), second->m_Pool());
    ASSERT_EQ(second->m_PooledGameObjects.size(), 3u);
    EXPECT_EQ(second->m_PooledGameObjects[0], first->m_PooledGameObjects[0]);
    EXPECT_EQ(second->m_PooledGameObjects[2]->name(), "Bullet-2");
}

TEST(ObjectPooler, WithoutATemplateNothingIsMade) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    auto* pooler = GameObject::Create("Empty")->AddComponent<ObjectPooler>();
    // Without a template the fill logs a line and leaves no holder behind; asking for a single
    // copy afterwards gives null as well.
    pooler->FillObjectPool();
    EXPECT_EQ(pooler->m_Pool(), nullptr);
    EXPECT_EQ(pooler->AddOneObjectToThePool(), nullptr);
    EXPECT_TRUE(h.Logged("Empty : no object to pool is defined for this pooler"));
}

}  // namespace PoolTest
