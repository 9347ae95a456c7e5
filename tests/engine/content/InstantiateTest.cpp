/*
 * Creates objects from templates and from live objects, then checks where the references in each
 * copy lead. A reference inside the copied tree must point into the same copy, and one that leads
 * outside must stay as it was. Probe supplies the evidence: its Ref fields show the wiring, its
 * hit counter shows which object a callback reached, and the journal shows the order of the hooks.
 * Copies go into the active scene, so each test creates or loads one first.
 */
#include "engine/content/SceneBuilder.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentTypes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using namespace ContentTest;
using Engine::GameObject;
using Engine::Instantiate;
using Engine::SceneManager;
using Engine::TemplateRef;

namespace {

class Templates : public ::testing::Test {
protected:
    // Runs after the harness member is built, so the journal starts empty for the test body even
    // if building it logged something.
    void SetUp() override { Journal().clear(); }
    // An empty path means the root itself. Otherwise the path has to exist, because the result of
    // Find is dereferenced.
    static Probe* ProbeAt(GameObject* root, const std::string& path) {
        return (path.empty() ? root : root->transform()->Find(path)->gameObject())->GetComponent<Probe>();
    }
    ::Test::Harness harness{::Test::FixtureDir("content")};
};

TEST_F(Templates, ReferencesInsideACopyPointIntoThatCopy) {
    SceneManager::CreateScene("Main");
    GameObject* first = Instantiate(TemplateRef{"Turret"});
    GameObject* second = Instantiate(TemplateRef{"Turret"});
    for (GameObject* copy : {first, second}) {
        Probe* root = ProbeAt(copy, "");
        Probe* barrel = ProbeAt(copy, "Barrel");
        EXPECT_EQ(copy->name(), "Turret");
        EXPECT_EQ(root->target.Get(), barrel->gameObject());
        EXPECT_EQ(root->other.Get(), barrel);
        EXPECT_EQ(barrel->other.Get(), root);
        EXPECT_EQ(barrel->target.Get(), copy);
        // The barrel's callback calls Hit on the root. If the second copy were still bound to the
        // first, its own root would stay at 0 hits.
        barrel->onHit.Invoke();
        EXPECT_EQ(root->hits, 1);
    }
    EXPECT_EQ(SceneManager::GetActiveScene()->rootObjects().size(), 2u);
}

TEST_F(Templates, CopyWakesBeforeInstantiateReturnsAndStartsNextFrame) {
    SceneManager::CreateScene("Main");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = Instantiate(TemplateRef{"Turret"}, Engine::Vec3(1, 2, 3), Engine::QuatFromEuler({0, 90, 0}),
                                   parent->transform());
    // Each object gets Awake and then OnEnable before its child's turn, and there is no Start yet.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Turret.Awake", "Turret.OnEnable", "Barrel.Awake", "Barrel.OnEnable"}));
    // Barrel had not woken when Turret recorded this name, so the reference was already resolved
    // by then.
    EXPECT_EQ(ProbeAt(copy, "")->targetSeenInAwake, "Barrel");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->scene(), parent->scene());
    EXPECT_EQ(copy->transform()->position(), Engine::Vec3(1, 2, 3));
    harness.Step();
    EXPECT_EQ(Journal().back(), "Barrel.Start");
}

TEST_F(Templates, CopyUnderAnInactiveParentWaitsForActivation) {
    SceneManager::CreateScene("Main");
    GameObject* parent = GameObject::Create("Parent");
    // The parent has to be inactive before the copy is made, or the copy would wake inside
    // Instantiate.
    parent->SetActive(false);
    GameObject* copy = Instantiate(TemplateRef{"Turret"}, parent->transform());
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(copy->activeInHierarchy());
    parent->SetActive(true);
    // Activating the parent is what wakes the copy, again from its root.
    EXPECT_EQ(Journal().front(), "Turret.Awake");
}

TEST_F(Templates, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    SceneManager::CreateScene("Main");
    GameObject* battery = Instantiate(TemplateRef{"Battery"});
    GameObject* left = battery->transform()->Find("Left")->gameObject();
    GameObject* right = battery->transform()->Find("Right")->gameObject();
    Probe* leftBarrel = ProbeAt(battery, "Left/Barrel");
    Probe* rightBarrel = ProbeAt(battery, "Right/Barrel");
    // The left turret's barrel carries overrides from the battery: its target now leads out of the
    // turret to Base, while other still leads to its own root.
    EXPECT_EQ(leftBarrel->count, 9);
    EXPECT_EQ(leftBarrel->label, "merged");
    EXPECT_EQ(leftBarrel->target.Get(), battery->transform()->Find("Base")->gameObject());
    EXPECT_EQ(leftBarrel->other.Get(), left->GetComponent<Probe>());
    EXPECT_EQ(left->tag(), "Gun");
    EXPECT_EQ(left->transform()->localPosition(), Engine::Vec3(-2, 0, 0));
    EXPECT_EQ(rightBarrel->count, 1);
    // The right barrel keeps the template's wiring, so overrides on the left must not leak into
    // the template they share.
    EXPECT_EQ(rightBarrel->target.Get(), right);
    Probe* top = battery->GetComponent<Probe>();
    ASSERT_EQ(top->targets.size(), 2u);
    EXPECT_EQ(top->targets[0].Get(), left);
    EXPECT_EQ(top->targets[1].Get(), right);
    // The next copy has its own objects throughout.
    GameObject* again = Instantiate(TemplateRef{"Battery"});
    EXPECT_EQ(ProbeAt(again, "Left/Barrel")->target.Get(), again->transform()->Find("Base")->gameObject());
}

TEST_F(Templates, SceneTemplateEntriesTakeIdsAndOverridesFromTheScene) {
    SceneManager::LoadScene("WithTemplates");
    GameObject* battery = GameObject::Find("Battery 1");
    ASSERT_NE(battery, nullptr);
    // References cross the border in both directions: Holder points to the battery, and a barrel
    // deep inside the battery points back to Holder.
    EXPECT_EQ(GameObject::Find("Holder")->GetComponent<Probe>()->target.Get(), battery);
    EXPECT_EQ(ProbeAt(battery, "Right/Barrel")->target.Get(), GameObject::Find("Holder"));
    EXPECT_EQ(battery->transform()->position(), Engine::Vec3(0, 0, 10));
    // Upper is looked up under the battery, so the entry's overrides can be seen in the copy's
    // hierarchy too.
    EXPECT_EQ(battery->transform()->Find("Upper")->localPosition(), Engine::Vec3(0, 5, 0));
    EXPECT_EQ(GameObject::Find("Holder")->transform()->localScale(), Engine::Vec3(3));
}

TEST_F(Templates, LiveCopyRemapsInsideReferencesAndKeepsOutsideOnes) {
    SceneManager::LoadScene("Live");
    GameObject* unit = GameObject::Find("Unit");
    // This overload copies an object as it stands in the scene, not a template file.
    GameObject* copy = Instantiate(*unit);
    ASSERT_NE(copy, unit);
    Probe* probe = copy->GetComponent<Probe>();
    Probe* arm = ProbeAt(copy, "Arm");
    // World is not part of Unit, so the copy shares it with the original; other and the arm's
    // target are inside and follow the copy.
    EXPECT_EQ(probe->target.Get(), GameObject::Find("World"));
    EXPECT_EQ(probe->other.Get(), arm);
    EXPECT_EQ(arm->target.Get(), copy);
    EXPECT_EQ(arm->count, 12);
    // The component's disabled state is copied as well, and Invoke still works on its callback.
    EXPECT_FALSE(probe->enabled());
    probe->onHit.Invoke();
    EXPECT_EQ(arm->hits, 1);
    // The callback was remapped like the references, so the original's arm is not touched.
    EXPECT_EQ(ProbeAt(unit, "Arm")->hits, 0);
    EXPECT_EQ(copy->transform()->position(), Engine::Vec3(5, 0, 0));
    EXPECT_EQ(arm->transform()->position(), Engine::Vec3(5, 1, 0));
}

TEST_F(Templates, LiveCopyOfAChildAppearsWhereTheOriginalIs) {
    SceneManager::LoadScene("Live");
    GameObject* arm = GameObject::Find("Unit")->transform()->Find("Arm")->gameObject();
    GameObject* copy = Instantiate(*arm);
    // No parent was passed, so the copy becomes a root. Its own position now has to include what
    // the original got from Unit, or it would appear somewhere else.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->transform()->position(), Engine::Vec3(5, 1, 0));
    // Its reference to the original's parent lies outside the copied tree, so it stays.
    EXPECT_EQ(copy->GetComponent<Probe>()->target.Get(), GameObject::Find("Unit"));
}

TEST_F(Templates, UnknownAndSelfContainingTemplatesAreContentErrors) {
    SceneManager::CreateScene("Main");
    EXPECT_THROW(Instantiate(TemplateRef{"Nope"}), Engine::ContentError);
    EXPECT_THROW(Instantiate(TemplateRef{"SelfContaining"}), Engine::ContentError);
    // An empty reference is a mistake by the caller, not in the content, and so has a different
    // exception type.
    EXPECT_THROW(Instantiate(TemplateRef{}), std::invalid_argument);
    // The failed calls leave no partly built objects behind in the scene.
    EXPECT_TRUE(SceneManager::GetActiveScene()->rootObjects().empty());
}

TEST(ContentCache, FilesAreReadOnceUntilTheContentFolderChanges) {
    TempContent content("cache");
    content.Write("templates/Thing.json", R"({"components": [{"type": "Probe", "count": 1}]})");
    ::Test::Harness harness(content.dir());
    SceneManager::CreateScene("Main");
    EXPECT_EQ(Instantiate(TemplateRef{"Thing"})->GetComponent<Probe>()->count, 1);
    // The file changes on disk, yet the next copy still has count 1, because the template is taken
    // from memory.
    content.Write("templates/Thing.json", R"({"components": [{"type": "Probe", "count": 2}]})");
    EXPECT_EQ(Instantiate(TemplateRef{"Thing"})->GetComponent<Probe>()->count, 1);
    // Naming the same folder again is enough to drop what was read, so the new count of 2 appears.
    Engine::Content::SetContentDir(content.dir());
    EXPECT_EQ(Instantiate(TemplateRef{"Thing"})->GetComponent<Probe>()->count, 2);
}

}  // namespace
