/*
 * Writes built scenes back to the file form and checks that loading the result gives the same
 * objects. Scenes first load from the fixture directory; written text goes into m_Copy, a
 * temporary copy of the same content, and SetContentDir moves loading there, so templates and
 * assets still resolve and the fixtures stay unchanged. The other tests look at the written
 * entries themselves: ids, paths into template copies, overrides, and the errors for changes that
 * the form cannot express.
 */
#include "engine/content/ContentFiles.h"
#include "engine/content/ObjectHash.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneWriter.h"
#include "engine/core/ContentError.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentTypes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace ContentTest;
using Engine::ContentError;
using Engine::SceneManager;
namespace Content = Engine::Content;

namespace {

// Hashes do not depend on handle numbers, so they can compare a scene with its reloaded twin,
// whose objects are new. Keeping root order makes a swapped pair of roots fail as well.
std::vector<uint64_t> RootHashes(Engine::Scene& scene) {
    std::vector<uint64_t> hashes;
    for (GameObject* root : scene.rootObjects()) hashes.push_back(Content::HashObjectState(*root));
    return hashes;
}

class SceneWriting : public ::testing::Test {
protected:
    void SetUp() override {
        m_Layers[4] = "Water";
        Engine::Layers::UseNames(&m_Layers);
        // The copy must be recursive, because a scene written here still names templates and
        // assets in subdirectories.
        std::filesystem::copy(::Test::FixtureDir("content"), m_Copy.dir(), std::filesystem::copy_options::recursive);
    }
    void TearDown() override { Engine::Layers::UseNames(nullptr); }

    Engine::Layers::Names m_Layers;
    ::Test::Harness harness{::Test::FixtureDir("content")};
    TempContent m_Copy{"scene_writer"};
};

// Written, read back and written again: the same objects, and the same file.
TEST_F(SceneWriting, ABuiltSceneReadsBackToTheSameScene) {
    for (const char* name : {"TwoPhase", "WithTemplates", "IntoCopy"}) {
        // The pass before left the content directory at the copy, so each pass has to switch back
        // first.
        Content::SetContentDir(::Test::FixtureDir("content"));
        Engine::Scene* original = SceneManager::LoadScene(name);
        // Taken before the second load, so the later comparison does not need the original objects
        // to be alive.
        const std::vector<uint64_t> before = RootHashes(*original);
        // The writer gets only the root objects, so scene settings are passed in separately. Both
        // writes pass the same ones, or the texts could not match.
        const nlohmann::ordered_json written =
            Content::WriteSceneFile(original->rootObjects(), {{"probeSettings", {{"fog", true}}}});
        const std::string text = Content::SceneFileText(written);

        Content::SetContentDir(m_Copy.dir());
        m_Copy.Write("scenes/RoundTrip.json", text);
        Engine::Scene* again = SceneManager::LoadScene("RoundTrip");
        EXPECT_EQ(RootHashes(*again), before) << name;
        EXPECT_EQ(Content::SceneFileText(Content::WriteSceneFile(again->rootObjects(), {{"probeSettings", {{"fog", true}}}})),
                  text)
            << name;
        // Each pass puts new text under the same file name, so what was read under it has to be
        // forgotten before the next load.
        Content::ForgetFile("scenes/RoundTrip.json");
    }
}

TEST_F(SceneWriting, AReferenceIntoACopyIsNamedByTheCopysIdAndThePathBelowIt) {
    Engine::Scene* scene = SceneManager::LoadScene("IntoCopy");
    const nlohmann::ordered_json entries = Content::WriteObjectEntries(scene->rootObjects());
    const nlohmann::ordered_json& probe = entries[0]["components"][0];
    EXPECT_EQ(probe["target"], "o1/Right/Barrel");
    // The id followed by a path names an object below the copy's root; the id alone names the root
    // itself.
    EXPECT_EQ(probe["targets"], nlohmann::ordered_json::parse(R"(["o1/Base", "o1"])"));
    EXPECT_EQ(entries[1]["id"], "o1");
}

TEST_F(SceneWriting, ACopysReferenceTurnedToAnotherOfItsObjectsIsWrittenByPath) {
    Engine::Scene* scene = SceneManager::LoadScene("WithTemplates");
    Engine::Transform* battery = GameObject::Find("Battery 1")->transform();
    // Points the reference at a sibling inside the same copy, so it has to be written relative to
    // this copy and find the new copy's Base after loading, not an object of another one.
    battery->Find("Right")->GetComponent<Probe>()->target = battery->Find("Base")->gameObject();
    const std::string text = Content::SceneFileText(Content::WriteSceneFile(scene->rootObjects(), {}));

    Content::SetContentDir(m_Copy.dir());
    m_Copy.Write("scenes/Turned.json", text);
    SceneManager::LoadScene("Turned");
    Engine::Transform* again = GameObject::Find("Battery 1")->transform();
    EXPECT_EQ(again->Find("Right")->GetComponent<Probe>()->target.Get(), again->Find("Base")->gameObject()) << text;
}

TEST_F(SceneWriting, TemplateCopiesStayTemplateEntriesWithTheirOverrides) {
    Engine::Scene* scene = SceneManager::LoadScene("WithTemplates");
    const nlohmann::ordered_json entries = Content::WriteObjectEntries(scene->rootObjects());
    ASSERT_EQ(entries.size(), 2u);
    const nlohmann::ordered_json& battery = entries[1];
    EXPECT_EQ(battery["template"], "Battery");
    EXPECT_EQ(battery["name"], "Battery 1");
    // Only what differs from the template is written, references by local ids.
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"([
        {"path": "Left", "fields": {"name": "Upper", "position": {"x": 0.0, "y": 5.0, "z": 0.0}}},
        {"path": "Right/Barrel", "component": "Probe", "fields": {"target": "o0"}}])");
    EXPECT_EQ(battery["overrides"], expected);
    EXPECT_EQ(entries[0]["id"], "o0");
    // References cross both ways between the entries: the holder names the copy by its id, and the
    // override above names the holder as o0.
    EXPECT_EQ(entries[0]["components"][0]["target"], battery["id"]);
}

TEST_F(SceneWriting, WhatAFileCannotSayIsAnErrorNamingTheObject) {
    // The last member is the path that the error must contain, so the message leads to the object
    // that was changed.
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* object;
    };
    const Case cases[] = {
        {"a component inside a copy, by itself",
         [] {
             // The added Probe is the second on Right, after the template's own, hence index 1
             // below. Holder then refers to a component that the template does not have.
             Engine::Transform* battery = GameObject::Find("Battery 1")->transform();
             battery->Find("Right")->gameObject()->AddComponent<Probe>();
             GameObject::Find("Holder")->GetComponent<Probe>()->other = battery->Find("Right")->gameObject()->GetComponents<Probe>()[1];
         },
         "Battery 1/Right"},
        {"a child added to a copy",
         [] { GameObject::Create("Extra")->transform()->SetParent(GameObject::Find("Battery 1")->transform()); },
         "Battery 1"},
    };
    for (const Case& c : cases) {
        // Loaded anew for each case, so the change made by one does not reach the next.
        Engine::Scene* scene = SceneManager::LoadScene("WithTemplates");
        c.change();
        try {
            Content::WriteObjectEntries(scene->rootObjects());
            ADD_FAILURE() << c.name << ": written";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.object), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
