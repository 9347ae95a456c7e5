#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/EventManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include "game/level/EndingGroundController.h"
#include "game/level/GeneratorPreset.h"
#include "game/level/RunnerEndingGenerator.h"
#include "tests/game/data/DataFolder.h"
#include "tests/harness/Harness.h"
#include <memory>
#include <string>
#include <vector>

namespace LevelTest {

using Corvane::Game::BaseEndingObject;
using Corvane::Game::EndingGroundController;
using Corvane::Game::GeneratorPreset;
using Corvane::Game::RunnerEndingGenerator;
using Engine::GameObject;
using Engine::Vec3;

// A row kind of the fixture templates: "Block" (an obstacle with a health module) or "Post" (no obstacle).
inline BaseEndingObject Kind(const std::string& templ, float perRow, float spacing, int frequency, float rowDistance) {
    BaseEndingObject kind;
    kind.ObjectTemplate.name = templ;
    kind.ObjectPerRow = perRow;
    kind.DistanceBetweenObjects = spacing;
    kind.Frequency = frequency;
    kind.RowDistance = rowDistance;
    return kind;
}

// An ending ground built from the fixture templates "Plate", "Block" and "Post" on a headless engine,
// with an event bus and a data folder of its own.
struct EndingRig {
    EndingRig() : h(::Test::FixtureDir("level"), 1, data.path.string()) {
        GameObject::Create("Bus")->AddComponent<Corvane::Managers::EventManager>();
        preset->PlatformObject.name = "Plate";
        preset->HighScoreObject.name = "Marker";
        preset->ColorGradient.colorKeys = {{Engine::Color(0, 0, 0, 1), 0}, {Engine::Color(1, 1, 1, 1), 1}};
    }

    // Builds the ground (enable) and, after one frame, sets its health (start).
    RunnerEndingGenerator& Build(Vec3 at = Vec3(0)) {
        Enable(at);
        h.Step();
        return *generator;
    }
    // Only the enable: the ground stands with its row health.
    RunnerEndingGenerator& Enable(Vec3 at = Vec3(0)) {
        GameObject* root = GameObject::Create("Ending Ground");
        root->SetActive(false);
        root->transform()->SetPosition(at);
        GameObject* platforms = GameObject::Create("Platforms");
        GameObject* obstacles = GameObject::Create("Obstacles");
        platforms->transform()->SetParent(root->transform(), false);
        obstacles->transform()->SetParent(root->transform(), false);
        generator = root->AddComponent<RunnerEndingGenerator>();
        generator->GeneratorPreset = preset.get();
        generator->PlatformHolder = platforms->transform();
        generator->ObstacleHolder = obstacles->transform();
        root->SetActive(true);
        return *generator;
    }

    EndingGroundController& Platform(int index) const {
        return *generator->PlatformHolder->GetChild(index)->gameObject()->GetComponent<EndingGroundController>();
    }
    std::vector<Vec3> ObstaclePlaces() const {
        std::vector<Vec3> out;
        const Engine::Transform* holder = generator->ObstacleHolder.Get();
        for (int i = 0; i < holder->childCount(); ++i) out.push_back(holder->GetChild(i)->localPosition());
        return out;
    }

    // A collider that passes the fixtures' layer and tag test.
    Engine::Collider& RunnerCollider() {
        if (!runner) {
            GameObject* go = GameObject::Create("Runner");
            go->SetLayer(3);
            go->SetTag("Player");
            runner = go->AddComponent<Engine::CapsuleCollider>();
        }
        return *runner;
    }
    void Enter(int platform) { Platform(platform).OnTriggerEnter(RunnerCollider()); }

    static int32_t& Record() { return Corvane::Data::PlayerData::Instance()->m_Data->m_FinishHighScore; }
    static int32_t& Loops() { return Corvane::Data::PlayerData::Instance()->m_Data->m_LevelLoopCount; }

    DataTest::TempFolder data;
    ::Test::Harness h;
    std::unique_ptr<GeneratorPreset> preset = std::make_unique<GeneratorPreset>();
    RunnerEndingGenerator* generator = nullptr;
    Engine::CapsuleCollider* runner = nullptr;
};

}  // namespace LevelTest
