/*
 * Builds the small world that tests of value gates need: a runner tied to a shooter controller, a
 * level manager that knows the runner, a preset and a collider that may touch gates. A test makes
 * its gates with MakeGate, touches them with runnerCollider and reads the outcome from shot() or,
 * for colours, through ColorOf. The links between the objects are set before the objects are
 * woken, and new code here should keep that order.
 */
#pragma once
#include "TrackRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateDefault.h"
#include <memory>

namespace TrackTest {

using Corvane::Game::DefaultGatePreset;
using Corvane::Game::GateDefault;
using Corvane::Game::GateType;
using Corvane::Game::ShootData;

inline const Engine::Color kGood{0, 1, 0, 1}, kNeutral{0.5f, 0.5f, 0.5f, 1}, kBad{1, 0, 0, 1};

// A level with a runner whose shot record the gates change (its controller sleeps: no weapons),
// and a preset with one record per gate type.
struct GateRig : TrackRig {
    GateRig() {
        // Params uses the enum's number as an index into these records, so they have to be pushed
        // in the enum's order.
        for (GateType type : {GateType::FireRate, GateType::Range}) {
            DefaultGatePreset::TypeParameters p;
            p.m_GateType = type;
            p.m_Title = type == GateType::FireRate ? "FIRE RATE" : "RANGE";
            preset->m_TypeParameters.push_back(p);
        }
        GameObject* shooter = Make("Shooter");
        controller = shooter->AddComponent<Corvane::Game::RunnerShooterController>();
        GameObject* runnerObject = Make("Runner");
        auto* runner = runnerObject->AddComponent<Corvane::Game::Runner>();
        // Linked before the runner wakes, so that it never runs without its controller.
        runner->m_RunnerShooterController = controller;
        Wake(runnerObject);
        GameObject* level = Make("Level");
        level->AddComponent<Corvane::Managers::LevelManager>()->m_Runner = runner;
        Wake(level);
        runnerCollider = Toucher();
    }

    DefaultGatePreset::TypeParameters& Params(GateType type) {
        return preset->m_TypeParameters[static_cast<size_t>(type)];
    }

    // The two renderers are handed back with the gate so that a test can read their colours
    // without searching the children.
    struct Made {
        GateDefault* gate;
        Engine::MeshRenderer* top;
        Engine::MeshRenderer* frame;
    };
    // Fills in the value, the preset, the labels and the renderers first and wakes the gate last,
    // so it starts complete. The default position stands ten units ahead of the origin.
    Made MakeGate(GateType type, float value, float increase, Vec3 position = {0, 1, 10}) {
        GameObject* go = Make("Gate", position);
        GateDefault* gate = MakeTrackObject<GateDefault>(go);
        gate->m_GateType = type;
        gate->m_Value = value;
        gate->m_IncreaseMultiplier = increase;
        gate->m_Preset = preset.get();
        gate->m_TypeText = Wake(Make("Type", Vec3(0), go))->AddComponent<Engine::TextLabel>();
        gate->m_IncreaseMultiplierText = Wake(Make("Increase", Vec3(0), go))->AddComponent<Engine::TextLabel>();
        gate->m_ValueText = Wake(Make("Value", Vec3(0), go))->AddComponent<Engine::TextLabel>();
        auto* top = Wake(Make("Top", Vec3(0), go))->AddComponent<Engine::MeshRenderer>();
        auto* frame = Wake(Make("Frame", Vec3(0), go))->AddComponent<Engine::MeshRenderer>();
        gate->m_RendererTops = {top};
        gate->m_RendererFrames = {frame};
        Wake(go);
        return {gate, top, frame};
    }

    static Engine::Color ColorOf(const Engine::MeshRenderer* r) {
        const Engine::Color* c = r->overrides().FindColor("_BaseColor");
        // A renderer without an override reads as clear, so a gate that was never tinted cannot
        // pass for one with an opaque colour.
        return c ? *c : Engine::Color::Clear();
    }

    ShootData& shot() { return controller->m_ShootData; }

    // Created by its initializer, so it exists before the constructor body fills it. The rig owns
    // it and gates are given only its address.
    std::unique_ptr<DefaultGatePreset> preset = std::make_unique<DefaultGatePreset>();
    Corvane::Game::RunnerShooterController* controller = nullptr;
    Engine::Collider* runnerCollider = nullptr;
};

}  // namespace TrackTest
