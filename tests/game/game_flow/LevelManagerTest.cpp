/*
 * Checks how the level manager collects virtual cameras when it starts and switches between them
 * by priority. CameraLevel loads two fixture scenes and runs one frame, after which the tests call
 * SelectCamera, step the harness and read the priorities back.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/VirtualCamera.h"
#include "game/game_flow/LevelManager.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Corvane::Managers::LevelManager;
using Engine::VirtualCamera;

namespace LevelManagerTest {

VirtualCamera* CameraNamed(const char* name) { return Engine::GameObject::Find(name)->GetComponent<VirtualCamera>(); }

// Both scenes are loaded before the first frame, because the manager fills its list when it
// starts. The raw pointers refer to objects of the loaded scenes and are valid while those stay
// loaded.
struct CameraLevel {
    CameraLevel() : h(::Test::FixtureDir("flow")) {
        Engine::SceneManager::LoadScene("Cameras");
        Engine::SceneManager::LoadScene("Overlay", Engine::LoadSceneMode::Additive);
        h.Step();
        level = LevelManager::Instance();
        runner = CameraNamed("Runner Camera");
        finish = CameraNamed("Finish Camera");
        overlay = CameraNamed("Overlay Camera");
    }
    // The order is runner, finish, overlay, the same as in the manager's own list.
    std::vector<int> Priorities() const { return {runner->priority(), finish->priority(), overlay->priority()}; }

    ::Test::Harness h;
    LevelManager* level;
    VirtualCamera* runner;
    VirtualCamera* finish;
    VirtualCamera* overlay;
};

TEST(LevelManager, ListsTheActiveVirtualCamerasOfEveryLoadedSceneAtStart) {
    CameraLevel l;
    std::vector<VirtualCamera*> listed;
    for (const auto& cam : l.level->m_VCamList) listed.push_back(cam.Get());
    EXPECT_EQ(listed, (std::vector<VirtualCamera*>{l.runner, l.finish, l.overlay}));
    EXPECT_EQ(l.level->m_KnuckleIndex, 0);
}

TEST(LevelManager, SelectCameraGivesTheChosenCameraPriorityOneAndTheOthersZero) {
    CameraLevel l;
    l.level->SelectCamera(l.finish, 0);
    l.h.Step();
    EXPECT_EQ(l.Priorities(), (std::vector<int>{0, 1, 0}));
    l.level->SelectCamera(l.runner, 0);
    l.h.Step();
    EXPECT_EQ(l.Priorities(), (std::vector<int>{1, 0, 0}));
}

// At 0.4 s the cameras still have their starting priority of 10, and at 0.6 s the switch has been
// made. The change is applied to the three together, not zeroed first and raised later.
TEST(LevelManager, SelectCameraWaitsItsDelay) {
    CameraLevel l;
    l.level->SelectCamera(l.overlay, 0.5f);
    l.h.StepSeconds(0.4);
    EXPECT_EQ(l.Priorities(), (std::vector<int>{10, 10, 10}));
    l.h.StepSeconds(0.2);
    EXPECT_EQ(l.Priorities(), (std::vector<int>{0, 0, 1}));
}

TEST(LevelManager, SelectCameraWithACameraOutsideTheListZeroesEveryListedPriority) {
    CameraLevel l;
    // Made after the level manager started, so not listed.
    auto* outsider = Engine::GameObject::Create("Late Camera")->AddComponent<VirtualCamera>();
    // A value that SelectCamera would not write itself, so an unchanged 7 proves the outsider was
    // left alone.
    outsider->SetPriority(7);
    l.level->SelectCamera(outsider, 0);
    l.h.Step();
    EXPECT_EQ(l.Priorities(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(outsider->priority(), 7);
}

}  // namespace LevelManagerTest
