/*
 * Loads and unloads the scenes Alpha, Beta and Gamma and checks the list of loaded scenes, the
 * active scene, the progress of asynchronous operations and the order in which listeners hear of
 * changes. Asynchronous calls return an operation that moves on as the harness steps frames, while
 * LoadScene has its result ready on return.
 */
#include "Recorder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::LoadSceneMode;
using Engine::SceneManager;

// No test here adds a Recorder itself. The AlphaRoot event expected further down comes from one
// that arrives with the loaded scene, which needs the type to be registered.
VR_REGISTER_COMPONENT(::Test::Recorder);

namespace {

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i)->name());
    return names;
}

TEST(SceneLoad, AdditiveLoadTakesTwoFramesWithRisingProgress) {
    ::Test::Harness h;
    SceneManager::LoadScene("Beta");
    auto op = SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
    std::vector<float> progress{op->progress};
    int frames = 0;
    // The limit of ten frames turns a load that does not finish into a failed check instead of an
    // endless loop.
    while (!op->isDone && frames < 10) {
        h.Step();
        ++frames;
        progress.push_back(op->progress);
    }
    EXPECT_GE(frames, 2);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Beta", "Alpha"}));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
    EXPECT_TRUE(h.Logged("scene loaded Alpha"));
    EXPECT_NE(Engine::GameObject::Find("AlphaRoot"), nullptr);
}

TEST(SceneLoad, UnloadTakesTwoFramesAndLaterScenesMoveUp) {
    ::Test::Harness h;
    SceneManager::LoadScene("Alpha");
    SceneManager::LoadScene("Beta", LoadSceneMode::Additive);
    SceneManager::LoadScene("Gamma", LoadSceneMode::Additive);
    ::Test::TakeEvents();
    auto op = SceneManager::UnloadSceneAsync("Alpha");
    h.Step();
    // After one frame the scene is still listed in its old place, and the second frame removes it.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetSceneAt(0)->name(), "Alpha");
    h.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Beta", "Gamma"}));
    EXPECT_EQ(SceneManager::GetSceneAt(1)->name(), "Gamma");
    // Alpha was the active scene, so its unload has to pass that role on, here to Beta.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
    EXPECT_TRUE(h.Logged("scene unloaded Alpha"));
    auto events = ::Test::TakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "AlphaRoot.OnDestroy"), events.end());
}

TEST(SceneLoad, SingleLoadReplacesEveryScene) {
    ::Test::Harness h;
    SceneManager::LoadScene("Alpha");
    SceneManager::LoadScene("Beta", LoadSceneMode::Additive);
    auto op = SceneManager::LoadSceneAsync("Gamma", LoadSceneMode::Single);
    h.Step(2);
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Gamma"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Gamma");
}

TEST(SceneLoad, NewObjectsGoToTheActiveScene) {
    ::Test::Harness h;
    SceneManager::LoadScene("Alpha");
    Engine::Scene* beta = SceneManager::LoadScene("Beta", LoadSceneMode::Additive);
    ASSERT_TRUE(SceneManager::SetActiveScene(beta));
    // Beta was loaded second and made active by hand, so this shows that the active scene decides,
    // not the first in the list.
    EXPECT_EQ(Engine::GameObject::Create("New")->scene(), beta);
}

TEST(SceneLoad, ListenersHearUnloadsBeforeTheLoadThatCausedThem) {
    ::Test::Harness h;
    SceneManager::LoadScene("Alpha");
    SceneManager::LoadScene("Beta", LoadSceneMode::Additive);
    std::vector<std::string> heard;
    int once = 0;
    once = SceneManager::sceneUnloaded().Add([&](Engine::Scene* scene) {
        heard.push_back("once " + scene->name());
        // Removes itself in the middle of the call. The listener added after it must still hear of
        // Alpha, and this one must stay silent for Beta.
        SceneManager::sceneUnloaded().Remove(once);
    });
    const int unloaded =
        SceneManager::sceneUnloaded().Add([&](Engine::Scene* scene) { heard.push_back("unloaded " + scene->name()); });
    const int loaded = SceneManager::sceneLoaded().Add([&](Engine::Scene* scene, LoadSceneMode mode) {
        EXPECT_TRUE(scene->isLoaded());
        heard.push_back("loaded " + scene->name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::LoadScene("Gamma");
    // The listeners hold references to locals of this test, so they are taken off before those go
    // out of scope. The load that follows shows that they no longer hear anything.
    SceneManager::sceneUnloaded().Remove(unloaded);
    SceneManager::sceneLoaded().Remove(loaded);
    SceneManager::LoadScene("Alpha");
    // Gamma replaces both scenes, so the two unloads come first, in list order, and the load is
    // announced last.
    EXPECT_EQ(heard, (std::vector<std::string>{"once Alpha", "unloaded Alpha", "unloaded Beta", "loaded Gamma single"}));
}

}  // namespace
