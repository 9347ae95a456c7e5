/*
 * Loads scene files and checks what the build produces: resolved references, wake order, object
 * keys, wired callbacks, and the exact place named by an error. Wake events are read from
 * Journal() and scene settings from SeenSettings(), which both live outside the fixture; SetUp
 * clears the journal and installs the layer names that the files use. A separate test writes its
 * own scenes to a temporary directory to try very deep nesting.
 */
#include "engine/content/SceneBuilder.h"
#include "engine/core/ContentError.h"
#include "engine/core/Layers.h"
#include "engine/core/Module.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentTypes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ContentTest;
using Engine::ContentError;
using Engine::GameObject;
using Engine::SceneManager;

namespace {

// A local static is built on first use, so the module can store into it whatever the order of
// static initialization. It holds the settings of the latest load.
nlohmann::json& SeenSettings() {
    static nlohmann::json seen;
    return seen;
}

class SettingsRecorder final : public Engine::Module {
public:
    // A scene file without probeSettings stores null, so settings from an earlier load cannot be
    // mistaken for its own.
    void ReadSceneSettings(Engine::Scene&, const nlohmann::json& sceneFile, const std::string&) override {
        SeenSettings() = sceneFile.value("probeSettings", nlohmann::json());
    }
};
VR_REGISTER_MODULE(SettingsRecorder, 1000);

class SceneBuild : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        m_Layers[4] = "Water";
        Engine::Layers::UseNames(&m_Layers);
    }
    // UseNames was given a pointer to m_Layers, which dies with the fixture, so it must be
    // withdrawn here first.
    void TearDown() override { Engine::Layers::UseNames(nullptr); }

    Engine::Layers::Names m_Layers;

    // The object must exist in a loaded scene, since the result of Find is used at once.
    static Probe* ProbeOf(const std::string& name) { return GameObject::Find(name)->GetComponent<Probe>(); }

    ::Test::Harness harness{::Test::FixtureDir("content")};
};

TEST_F(SceneBuild, ReferencesResolveBeforeAnyObjectWakes) {
    // A and B refer to each other, so no order of waking objects one by one as they are built
    // could satisfy both. The references have to be resolved for the whole file first.
    SceneManager::LoadScene("TwoPhase");
    Probe* a = ProbeOf("A");
    GameObject* b = GameObject::Find("B");
    // B comes later in the file, yet A's Awake already sees it.
    EXPECT_EQ(a->targetSeenInAwake, "B");
    EXPECT_EQ(b->GetComponent<Probe>()->targetSeenInAwake, "A");
    EXPECT_EQ(a->target.Get(), b);
    EXPECT_EQ(a->other.Get(), b->GetComponent<Probe>());
    EXPECT_EQ(a->anchor.Get(), b->transform());
    ASSERT_EQ(a->targets.size(), 3u);
    EXPECT_EQ(a->targets[0].Get(), b);
    EXPECT_EQ(a->targets[1].Get(), a->gameObject());
    // An empty entry keeps its place in the list, which is why the size is 3 and not 2.
    EXPECT_FALSE(a->targets[2]);
    ASSERT_TRUE(a->settings);
    EXPECT_EQ(a->settings->speed, 4.5f);
}

TEST_F(SceneBuild, WakesRootsInFileOrderParentsFirst) {
    SceneManager::LoadScene("TwoPhase");
    // A wakes and is enabled, then its child A1, and only then the next root. B has an Awake but
    // no OnEnable because its Probe is disabled in the file.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable", "B.Awake"}));
    harness.Step();
    // Start waits for the first step. A1's is the last entry, so the disabled Probe on B adds none
    // after it.
    EXPECT_EQ(Journal().back(), "A1.Start");
}

TEST_F(SceneBuild, ReadsObjectKeysTransformAndComponentFlags) {
    Engine::Scene* scene = SceneManager::LoadScene("TwoPhase");
    ASSERT_EQ(scene->rootObjects().size(), 3u);
    EXPECT_EQ(scene->rootObjects()[0]->name(), "A");
    GameObject* b = GameObject::Find("B");
    EXPECT_EQ(b->tag(), "Enemy");
    EXPECT_EQ(b->layer(), 4);
    EXPECT_EQ(b->transform()->position(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(b->transform()->localScale(), Engine::Vec3(2));
    // Forward lies on +x, which shows that the rotation in the file was applied as a quarter turn
    // about y.
    EXPECT_NEAR(b->transform()->forward().x, 1, 1e-6);
    EXPECT_FALSE(b->GetComponent<Probe>()->enabled());
    GameObject* hidden = scene->rootObjects()[2];
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(SeenSettings(), nlohmann::json({{"fog", true}}));
}

TEST_F(SceneBuild, WiresCallbacksToObjectsAndComponents) {
    SceneManager::LoadScene("TwoPhase");
    ProbeOf("A")->onHit.Invoke();
    // "b" names the object, whose Probe has the method; "probeB" names the component.
    EXPECT_EQ(GameObject::Find("B")->GetComponent<Probe>()->hits, 1 + 5);
}

TEST_F(SceneBuild, LayerNamesGoThroughTheInstalledLookup) {
    EXPECT_EQ(SceneManager::LoadScene("NamedLayer")->rootObjects()[0]->layer(), 4);
}

// The message is searched for as a part of the error text right after "content error: ", so it may
// stop before details that follow.
struct BadScene {
    const char* scene;
    const char* message;
};

TEST_F(SceneBuild, StrictErrorsNameFileObjectAndField) {
    // A fault inside a template is reported with the template's own file and path, not those of
    // the scene that uses it: BadNestedTemplate expects templates/Broken.json and Broken/Kid.
    const BadScene cases[] = {
        {"BadUnknownType",
         "scenes/BadUnknownType.json: object Root/Kid: field components[0]: unknown component type NoSuchComponent"},
        {"BadMissingRef", "scenes/BadMissingRef.json: object Root: field Probe.target: no object or component with id "
                          "ghost in this file"},
        {"BadWrongRefType", "scenes/BadWrongRefType.json: object Root: field Probe.other: id plain is a GameObject, "
                            "not a Probe"},
        {"BadMalformed", "scenes/BadMalformed.json: malformed JSON: [json.exception.parse_error.101] parse error at "
                         "line 3, column 19"},
        {"BadUnknownTemplate", "scenes/BadUnknownTemplate.json: object Root: field template: unknown template Nope"},
        {"BadFieldType", "scenes/BadFieldType.json: object Root: field Probe.stats[0].amount: expected an integer"},
        {"BadDuplicateId", "scenes/BadDuplicateId.json: object Two: field id: id x is used twice in this file"},
        {"BadCallbackMethod", "scenes/BadCallbackMethod.json: object Root: field Probe.onHit[0]: no method Fly "
                              "registered on b"},
        {"BadOverridePath", "scenes/BadOverridePath.json: object T: field overrides[0].path: no child Nope"},
        {"BadNestedTemplate", "templates/Broken.json: object Broken/Kid: field components[0]: unknown component type"},
        {"BadSelfContaining", "templates/SelfContaining.json: field template: template SelfContaining contains itself"},
        {"BadLayerName", "scenes/BadLayerName.json: object Root: field layer: unknown layer NoSuchLayer"},
        {"BadObjectsNotAList", "scenes/BadObjectsNotAList.json: field objects: expected a list"},
        {"NoSuchScene", "scenes/NoSuchScene.json: file not found"},
        {"BadNumberOutOfRange", "scenes/BadNumberOutOfRange.json: malformed JSON: "
                                "[json.exception.out_of_range.406] number overflow parsing '1e999'"},
        {"BadLongTemplateName", "scenes/BadLongTemplateName.json: object Root: field template: unknown template xxx"},
        {"BadLongAssetName", "scenes/BadLongAssetName.json: object Root: field Probe.settings: no asset yyy"},
    };
    for (const auto& c : cases) {
        try {
            SceneManager::LoadScene(c.scene);
            ADD_FAILURE() << "no error for " << c.scene;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("content error: ") + c.message), std::string::npos)
                << e.what();
        }
        // A file that fails leaves no object behind, woken or not.
        if (Engine::Scene* scene = SceneManager::GetSceneByName(c.scene)) {
            // The failed scene may be gone or still be listed; if it is listed, it must be empty.
            EXPECT_TRUE(scene->rootObjects().empty()) << c.scene;
        }
    }
    // The journal is not cleared between cases, so this one check covers them all: no component
    // woke in any failing load.
    EXPECT_TRUE(Journal().empty());
}

}  // namespace

namespace {

// A scene of `depth` objects, each the only child of the one before; the deepest has `innermost`.
std::string NestedScene(int depth, const std::string& innermost) {
    // With a depth of 2 the text is {"objects": [{"name": "N0", "children": [{"name": "N1",
    // "children": [innermost]}]}]}. Each level opened by the first loop is closed by one "]}" of
    // the second, and the last "]}" closes the object list.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
    text += innermost;
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

TEST(DeepScene, ThousandsOfNestedObjectsLoadAndAFaultNamesTheWholePath) {
    constexpr int kDepth = 3000;
    // Declared before the harness, so the directory outlives it.
    ContentTest::TempContent content("deep");
    content.Write("scenes/Deep.json", NestedScene(kDepth, R"({"name": "Leaf"})"));
    content.Write("scenes/DeepFault.json", NestedScene(kDepth, R"({"name": "Leaf", "components": [{"type": "Nope"}]})"));
    ::Test::Harness harness(content.dir());
    SceneManager::LoadScene("Deep");
    std::string path;
    // Builds N0/N1/ and so on up to N2999/, the same form that Path() and the error message use.
    for (int i = 0; i < kDepth; ++i) path += "N" + std::to_string(i) + "/";
    path += "Leaf";
    ASSERT_NE(GameObject::Find("Leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("Leaf")->Path(), path);
    try {
        SceneManager::LoadScene("DeepFault");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        // Matching from "object " through the field makes sure that a path of this length is
        // neither cut short nor missing its first levels.
        EXPECT_NE(std::string(e.what()).find("object " + path + ": field components[0]: unknown component type Nope"),
                  std::string::npos);
    }
}

}  // namespace
