/*
 * Fills object pools from the "Coin" template and checks which copies they hand out, where the
 * copies live and when pools share them. A pool keeps its copies in a waiting pool, a holder
 * object named after the template. Activity is the only mark of use: a caller activates a copy to
 * take it and deactivates it to give it back.
 */
#include "engine/core/GameObject.h"
#include "engine/feedback/SimpleObjectPool.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::SimpleObjectPool;

namespace {

SimpleObjectPool* MakePool(const char* owner, int size, bool mutualize, bool nest = true) {
    GameObject* go = GameObject::Create(owner);
    auto* pool = go->AddComponent<SimpleObjectPool>();
    pool->gameObjectToPool = Engine::TemplateRef{"Coin"};
    pool->poolSize = size;
    pool->mutualizeWaitingPools = mutualize;
    pool->nestWaitingPool = nest;
    // The fill reads the fields set above, so it has to come after them.
    pool->FillObjectPool();
    return pool;
}

TEST(SimpleObjectPool, FillsWithInactiveNumberedCopiesUnderItsHolder) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    SimpleObjectPool* pool = MakePool("Spawner", 3, false);
    Engine::WaitingPool* holder = pool->waitingPool();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "[SimpleObjectPool] Coin");
    ASSERT_EQ(holder->transform()->childCount(), 3);
    // Copies are numbered from 0, so the third child is "Coin-2".
    EXPECT_EQ(holder->transform()->GetChild(2)->gameObject()->name(), "Coin-2");
    for (const auto& copy : pool->pooledObjects()) EXPECT_FALSE(copy->activeSelf());
}

TEST(SimpleObjectPool, HandsOutInactiveCopiesOnly) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    SimpleObjectPool* pool = MakePool("Spawner", 2, false);
    GameObject* a = pool->GetPooledGameObject();
    ASSERT_NE(a, nullptr);
    a->SetActive(true);
    GameObject* b = pool->GetPooledGameObject();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    b->SetActive(true);
    // With both copies active the pool returns null; it does not grow past its size here, so
    // callers have to check the result.
    EXPECT_EQ(pool->GetPooledGameObject(), nullptr);
    a->SetActive(false);
    // Deactivating the copy is all it takes to return it, and the same object is handed out again.
    EXPECT_EQ(pool->GetPooledGameObject(), a);
}

TEST(SimpleObjectPool, PoolsOfOneNameShareTheHolderWhenMutualised) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    SimpleObjectPool* first = MakePool("Left", 3, true);
    SimpleObjectPool* second = MakePool("Right", 5, true);
    EXPECT_EQ(first->waitingPool(), second->waitingPool());
    // The second pool reuses the three copies and tops the shared list up to its own size.
    EXPECT_EQ(second->pooledObjects().size(), 5u);
    EXPECT_EQ(first->waitingPool()->pooledObjects.size(), 5u);
    EXPECT_EQ(second->pooledObjects()[0], first->pooledObjects()[0]);
    EXPECT_EQ(second->pooledObjects()[4]->name(), "Coin-4");

    // The template is the same, but without mutualising the pool gets a holder of its own even
    // though one of that name exists.
    SimpleObjectPool* alone = MakePool("Apart", 1, false);
    EXPECT_NE(alone->waitingPool(), first->waitingPool());
}

TEST(SimpleObjectPool, WithoutTemplateOrAfterDestroyNothingIsLeft) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    GameObject* go = GameObject::Create("Empty");
    auto* empty = go->AddComponent<SimpleObjectPool>();
    // Without a template no holder is made, so the holder pointer has to be checked before use.
    EXPECT_EQ(empty->waitingPool(), nullptr);

    SimpleObjectPool* pool = MakePool("Spawner", 2, true);
    pool->DestroyObjectPool();
    h.Step();
    EXPECT_EQ(pool->GetPooledGameObject(), nullptr);
    // A new pool of the name no longer finds the destroyed holder.
    SimpleObjectPool* again = MakePool("Spawner2", 2, true);
    EXPECT_EQ(again->pooledObjects().size(), 2u);
    // Numbering starts at 0 again, which shows the copies are new and not taken over from the
    // destroyed pool.
    EXPECT_EQ(again->pooledObjects()[0]->name(), "Coin-0");
}

TEST(SimpleObjectPool, UnnestedCopiesStayAtTheSceneRoot) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    SimpleObjectPool* pool = MakePool("Spawner", 2, false, false);
    // The holder still exists but has no children; the pool finds its copies through its list, not
    // through the hierarchy.
    EXPECT_EQ(pool->waitingPool()->transform()->childCount(), 0);
    EXPECT_EQ(pool->pooledObjects()[0]->transform()->parent(), nullptr);
}

}  // namespace
