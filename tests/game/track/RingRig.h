/*
 * Extends the gate rig with a weapon the runner already carries and with builders for ring gates.
 * The constructor wires the weapon into the controller and sets the starting shot values; a test
 * then builds a gate, adjusts it while it is inactive, places it, and lets the runner pass or a
 * bullet hit. Gates and weapon slots share one preset, so a change to its parameters affects both.
 */
#pragma once
#include "GateRig.h"
#include "game/shooting/BaseShooter.h"
#include "game/track/GateBuff.h"
#include "game/track/GateRingDefault.h"
#include "game/track/WeaponRing.h"
#include <string>
#include <vector>

namespace TrackTest {

using Corvane::Game::GateBuff;
using Corvane::Game::GateRingDefault;
using Corvane::Game::WeaponRing;

// The gate rig with a carried weapon of three ring slots and a back mount; buff 2, fire-rate collect
// multiplier 0.1 and range collect multiplier 1.
struct RingRig : GateRig {
    // The base rig is built first, so its preset and controller exist by the time they are used
    // here. Parts are made inactive, wired and then woken, with the weapon last, so nothing under
    // it is active in the hierarchy before the wiring is complete.
    RingRig() {
        Params(GateType::FireRate).m_CollectMultiplier = 0.1f;
        Params(GateType::Range).m_CollectMultiplier = 1;
        GameObject* weapon = Make("Weapon");
        shooter = weapon->AddComponent<Corvane::Game::BaseShooter>();
        for (int i = 0; i < 3; ++i) {
            GameObject* knuckle = Make("Knuckle" + std::to_string(i), {0.2f * static_cast<float>(i), 0, 0}, weapon);
            // The renderer starts disabled, so an empty slot draws nothing of its own.
            knuckle->AddComponent<Engine::MeshRenderer>()->SetEnabled(false);
            auto* ring = knuckle->AddComponent<WeaponRing>();
            ring->m_Preset = preset.get();
            // The stick and the canvas are not woken, unlike the two labels below. The labels are
            // active in themselves, so activating the canvas is enough to show both.
            ring->m_Stick = Make("Stick", Vec3(0), knuckle);
            ring->m_Canvas = Make("Canvas", Vec3(0), knuckle);
            ring->m_TypeText = Wake(Make("Type", Vec3(0), ring->m_Canvas.Get()))->AddComponent<Engine::TextLabel>();
            ring->m_ValueText = Wake(Make("Value", Vec3(0), ring->m_Canvas.Get()))->AddComponent<Engine::TextLabel>();
            ring->m_RendererFrames = {knuckle->GetComponent<Engine::MeshRenderer>()};
            Wake(knuckle);
            // Knuckle and ring are added in the same pass, so `rings[i]` is the component on
            // `m_Knuckles[i]`. Tests that compare the two rely on this.
            shooter->m_Knuckles.emplace_back(knuckle->transform());
            rings.push_back(ring);
        }
        shooter->m_BackBuff = Wake(Make("Back", {0, 0, -0.3f}, weapon));
        Wake(weapon);
        Corvane::Game::EvolveData carried;
        carried.m_Shooter = shooter;
        // The list holds just the carried weapon, so there is no next one to evolve into.
        controller->m_EvolveDataList = {carried};
        controller->m_CurrentEvolveData = carried;
        shot().m_Buff = 2;
        shot().m_FireRate = 1;
        shot().m_Range = 10;
        // Matches the three knuckles built above; change both together.
        shot().m_Capacity = 3;
    }

    // Plain pointers to parts of one built gate, which own nothing. The renderers are kept so that
    // a test can look at them without searching the hierarchy.
    struct Ring {
        GateRingDefault* gate;
        Engine::MeshRenderer* top;
        Engine::MeshRenderer* frame;
        Engine::MeshRenderer* plane;
    };
    // The gate's own object is returned inactive, so a test can still change fields before `Place`
    // wakes it. Children that are woken here stay inactive in the hierarchy until then.
    Ring MakeRing(GateType type, float value, float increase = 1, Vec3 position = {0, 1, 10}) {
        GameObject* go = Make("RingGate", position);
        auto* gate = MakeTrackObject<GateRingDefault>(go);
        gate->m_GateType = type;
        gate->m_Value = value;
        gate->m_IncreaseMultiplier = increase;
        gate->m_Preset = preset.get();
        GameObject* labels = Wake(Make("Labels", Vec3(0), go));
        // The label texts are children of this one object, so switching it off hides them
        // together.
        gate->m_InteractionDeactiveObjects = labels;
        gate->m_TypeText = Wake(Make("Type", Vec3(0), labels))->AddComponent<Engine::TextLabel>();
        gate->m_ValueText = Wake(Make("Value", Vec3(0), labels))->AddComponent<Engine::TextLabel>();
        gate->m_IncreaseMultiplierText = Wake(Make("Increase", Vec3(0), labels))->AddComponent<Engine::TextLabel>();
        // Left inactive, as are the question mark and the fractures below; a plain ring shows none
        // of them unless it is switched on.
        gate->m_QuestionHealthText = Make("Hits", Vec3(0), labels)->AddComponent<Engine::TextLabel>();
        gate->m_QuestionMark = Make("Question", Vec3(0), go);
        GameObject* ring = Wake(Make("Ring", {0, 1, 0}, go));
        gate->m_GateRing = ring->transform();
        auto* top = Wake(Make("Top", Vec3(0), ring))->AddComponent<Engine::MeshRenderer>();
        auto* frame = Wake(Make("Frame", Vec3(0), ring))->AddComponent<Engine::MeshRenderer>();
        auto* plane = Wake(Make("Plane", Vec3(0), ring))->AddComponent<Engine::MeshRenderer>();
        gate->m_RendererTops = {top};
        gate->m_RendererFrames = {frame};
        gate->m_RendererPlane = plane;
        gate->m_Fractures = Make("Fractures", Vec3(0), go);
        return {gate, top, frame, plane};
    }
    // Wakes a gate made above once its test has set it up.
    GateRingDefault* Place(Ring made) {
        Wake(made.gate->gameObject());
        Step();
        return made.gate;
    }
    GateRingDefault* Place(GateType type, float value) { return Place(MakeRing(type, value)); }

    // The runner passes, and the ring has time to wait and fly.
    void Pass(Interactable* gate) {
        // The trigger is called directly instead of moving the runner, so the contact does not
        // depend on physics. The 50 frames are for what follows the contact.
        gate->OnTriggerEnter(*runnerCollider);
        Step(50);
    }
    // A bullet hits; true when it was taken out of play.
    bool Hit(Interactable* target) {
        // A fresh bullet of value 1 for each call. It is handed straight to the target, and its
        // active flag afterwards tells whether the hit used it up.
        Corvane::Game::Bullet* bullet = MakeBullet(1);
        target->Damage(bullet, Vec3(0));
        return !bullet->gameObject()->activeSelf();
    }

    static std::string Text(const Engine::TextLabel* label) { return label->text(); }

    // Set in the constructor and owned by the weapon's object, not by the rig.
    Corvane::Game::BaseShooter* shooter = nullptr;
    std::vector<WeaponRing*> rings;
};

}  // namespace TrackTest
