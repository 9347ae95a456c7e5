/*
 * Checks that InTreeOrder, given a loose set of markers and one scene, returns them in the order
 * in which CollectInTree meets them on a walk from the scene's roots. Forest builds the objects
 * and remembers the markers it adds, then produces both lists for comparison. The test compares
 * them with a branch switched off and an object destroyed, and again after objects have changed
 * parents.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/FindObjectsOfType.h"
#include "game/core/TreeOrder.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace {

struct Marker : Engine::Component {
    VR_COMPONENT(Marker)
};

using Markers = std::vector<Marker*>;

// Two scenes of nested objects with markers: some inactive, one being destroyed, one with two markers.
struct Forest {
    Engine::Scene* level = Engine::SceneManager::CreateScene("Level");
    Engine::Scene* other = Engine::SceneManager::CreateScene("Other");
    Engine::GameObject* Add(const char* name, Engine::GameObject* parent, Engine::Scene* scene = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name, scene ? scene : level);
        if (parent) go->transform()->SetParent(parent->transform());
        return go;
    }
    Marker* Mark(Engine::GameObject* go) {
        all.push_back(go->AddComponent<Marker>());
        return all.back();
    }
    Markers Walked() const {
        Markers out;
        for (Engine::GameObject* root : level->rootObjects())
            Corvane::Core::Utilities::Detail::CollectInTree<Marker>(*root, out);
        return out;
    }
    // Given in reverse, so no order comes from the candidates.
    Markers Climbed() const {
        // Everything in `all` is handed over, including markers that the result has to drop: the
        // one in the other scene, the one under an inactive object and the one on the destroyed
        // object.
        return Corvane::Core::Utilities::InTreeOrder(Markers(all.rbegin(), all.rend()), *level);
    }
    Markers all;
};

TEST(TreeOrder, ClimbingFromTheCandidatesMeetsThemAsTheWalkDoes) {
    ::Test::Harness h;
    Forest f;
    Engine::GameObject* first = f.Add("First", nullptr);
    Engine::GameObject* off = f.Add("Off", first);
    Engine::GameObject* plain = f.Add("Plain", first);
    Engine::GameObject* last = f.Add("Last", first);
    Engine::GameObject* second = f.Add("Second", nullptr);
    Engine::GameObject* doomed = f.Add("Doomed", second);
    Marker* lastMark = f.Mark(last);
    Marker* deep = f.Mark(f.Add("Deep", plain));
    Marker* firstA = f.Mark(first);
    Marker* firstB = f.Mark(first);
    Marker* hidden = f.Mark(f.Add("UnderOff", off));
    Marker* secondMark = f.Mark(second);
    f.Mark(doomed);
    f.Mark(f.Add("Elsewhere", nullptr, f.other));
    off->SetActive(false);
    // No frame is stepped after this, so both lists have to leave out the doomed marker straight
    // away.
    Engine::Destroy(doomed);

    // Parents come before children and siblings keep their order: Plain precedes Last, so deep
    // comes before lastMark although lastMark was added first. hidden is absent because its parent
    // is off.
    EXPECT_EQ(f.Climbed(), (Markers{firstA, firstB, deep, lastMark, secondMark}));
    EXPECT_EQ(f.Climbed(), f.Walked());

    off->SetActive(true);
    last->transform()->SetParent(off->transform());
    plain->transform()->SetParent(nullptr);
    // Last now hangs under Off behind UnderOff, so lastMark follows hidden. Plain has become a
    // root behind Second, which puts deep at the end.
    EXPECT_EQ(f.Climbed(), (Markers{firstA, firstB, hidden, lastMark, secondMark, deep}));
    EXPECT_EQ(f.Climbed(), f.Walked());
}

}  // namespace
