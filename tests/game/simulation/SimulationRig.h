/*
 * Sets up the simulation area for tests and gives them short ways to shoot its block and read its
 * state. The constructor builds the event bus, then the area, and keeps plain pointers into the
 * scene. Shoot only deals damage and never advances time, so a test has to step the harness itself
 * to see pulses and breaks. The readers look at live objects on each call and cache nothing.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/core/EventManager.h"
#include "game/shooting/Bullet.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/simulation/SimulationArea.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/simulation/SimulationCollectible.h"
#include "game/simulation/SimulationCollectibleLayer.h"
#include "tests/harness/Harness.h"
#include <vector>

namespace SimulationTest {

using Corvane::Game::SimulationArea;
using Corvane::Game::SimulationCollectible;
using Corvane::Game::SimulationCollectibleLayer;

// The area template (one block, the conveyor and the pipe) on a headless engine with an event bus.
// The block's numbers may be changed before the first step, when it reads them.
struct SimulationRig {
    SimulationRig() {
        Engine::GameObject* bus = Engine::GameObject::Create("Bus");
        bus->AddComponent<Corvane::Managers::EventManager>();
        root = Engine::Instantiate({"Simulation/SimulationArea"});
        area = root->GetComponent<SimulationArea>();
        block = root->GetComponentInChildren<SimulationCollectible>();
    }

    // Each bullet is a new object worth one point and is handed straight to the block, without
    // flight or collision. Several bullets in one call therefore land at the same moment.
    void Shoot(int bullets = 1) {
        for (int i = 0; i < bullets; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("Bullet");
            auto* bullet = go->AddComponent<Corvane::Game::Bullet>();
            bullet->m_Value = 1;
            block->Damage(bullet, block->transform()->position());
        }
    }

    Corvane::Game::SimulationAreaReward* reward(int i) const { return area->m_Rewards[static_cast<size_t>(i)].Get(); }
    // A gate counts as open when its box collider is enabled, so this reads the collider and not a
    // flag of the gate.
    bool open(int i) const { return reward(i)->GetComponent<Engine::BoxCollider>()->enabled(); }
    Engine::SkinnedMeshRenderer* gauge() const { return area->m_SkinnedMesh.Get(); }
    // The collected amount at which band i fills.
    float threshold(int i) const { return area->m_Health[static_cast<size_t>(i)]; }
    float weight() const { return gauge()->GetBlendShapeWeight(0); }

    float health(int layer) const { return block->m_Layers[layer]->GetComponent<SimulationCollectibleLayer>()->health; }
    bool whole(int layer) const { return block->m_Layers[layer]->activeSelf(); }
    Engine::GameObject* fracture(int layer) const { return block->m_Fractures[layer].Get(); }
    // All three must hold: the fragments are shown, the whole layer is hidden, and the fragments
    // have left the block's hierarchy. Shown fragments still attached to the block do not count as
    // broken.
    bool broken(int layer) const {
        Engine::GameObject* f = fracture(layer);
        return f->activeSelf() && !whole(layer) && f->transform()->parent() == nullptr;
    }
    // Lists direct children only. It works before and after the break, since the fracture keeps
    // its children when it leaves its parent.
    std::vector<Engine::GameObject*> fragments(int layer) const {
        std::vector<Engine::GameObject*> out;
        Engine::Transform* t = fracture(layer)->transform();
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject());
        return out;
    }

    // Members are built before the constructor body runs, so the engine is up when the body
    // creates its objects. The pointers below are not owned by the rig.
    Test::Harness h{VR_CONTENT_DIR};
    Engine::GameObject* root = nullptr;
    SimulationArea* area = nullptr;
    SimulationCollectible* block = nullptr;
};

}  // namespace SimulationTest
