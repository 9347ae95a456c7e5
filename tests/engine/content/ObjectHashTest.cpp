/*
 * Checks that an object's hash follows its state and not its handle numbers. One test loads the
 * same scene after different numbers of filler objects and compares the root hashes; the other
 * changes one object step by step and expects a new hash each time.
 */
#include "engine/content/ObjectHash.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentTypes.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using namespace ContentTest;
using Engine::Content::HashObjectState;
using Engine::GameObject;
using Engine::SceneManager;

namespace {

std::vector<uint64_t> HashesOfScene(int objectsMadeFirst) {
    ::Test::Harness harness(::Test::FixtureDir("content"));
    // Shifts every handle number of the scene that follows.
    for (int i = 0; i < objectsMadeFirst; ++i) GameObject::Create("Filler");
    Engine::Scene* scene = SceneManager::LoadScene("TwoPhase");
    std::vector<uint64_t> hashes;
    // Root order is kept, so comparing two results also compares the order of the roots.
    for (GameObject* root : scene->rootObjects()) hashes.push_back(HashObjectState(*root));
    return hashes;
}

TEST(ObjectHash, EqualStatesHashEqualWhateverTheHandleNumbers) {
    EXPECT_EQ(HashesOfScene(0), HashesOfScene(7));
}

TEST(ObjectHash, AnyReflectedChangeChangesTheHash) {
    ::Test::Harness harness(::Test::FixtureDir("content"));
    SceneManager::LoadScene("TwoPhase");
    GameObject* a = GameObject::Find("A");
    Probe* probe = a->GetComponent<Probe>();
    const uint64_t before = HashObjectState(*a);
    // The changes pile up and are not undone, so each hash belongs to a new combined state and is
    // compared with all earlier ones, not just the last.
    const std::vector<std::function<void()>> changes = {
        [&] { probe->count += 1; },
        [&] { probe->target = a; },
        [&] { probe->SetEnabled(false); },
        [&] { a->transform()->SetLocalPosition({0, 0, 1e-3f}); },
        [&] { a->SetActive(false); },
        [&] { a->SetName("A2"); },
    };
    std::vector<uint64_t> seen{before};
    for (const auto& change : changes) {
        change();
        const uint64_t now = HashObjectState(*a);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), now), 0);
        seen.push_back(now);
    }
}

}  // namespace
