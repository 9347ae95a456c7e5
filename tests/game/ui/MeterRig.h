/*
 * Builds a working chance meter in code, without a scene file, for the payout tests. The
 * constructor creates the objects, hands them to the meter's fields and subscribes to its two
 * payout events. A test then steps the game, works the claim and collect buttons, and compares the
 * labels, the indicator's position and the recorded amounts.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Collider2D.h"
#include "game/core/CollisionEmitter.h"
#include "game/ui/ChanceMeter.h"
#include "tests/game/ui/PayoutRun.h"
#include <string>
#include <vector>

namespace PayoutTest {

// A chance meter in world units: zones of 2, 3 and 5, one unit wide each, side by side from x = 0; the
// indicator swings between the centres of the first and the last (x = 0.5 to 2.5) over an arc that
// rises 0.3 in the middle. The indicator waits above the row and the labels start as authored.
struct MeterRig {
    explicit MeterRig(Engine::GameObject* parent = nullptr) {
        Engine::GameObject* root = Child(parent, "ChanceMeter");
        meter = root->AddComponent<Corvane::UI::ChanceMeter>();
        Engine::GameObject* container = Child(root, "Container");
        meter->m_Container = container;
        // The number of zones added so far gives the next one its place, so the position has to be
        // set before the push: counts 0, 1 and 2 give centres 0.5, 1.5 and 2.5.
        for (int32_t value : {2, 3, 5}) {
            Engine::GameObject* zone = Child(container, "x" + std::to_string(value));
            zone->transform()->SetPosition({0.5f + static_cast<float>(meter->m_Multipliers.size()), 0, 0});
            auto* collider = zone->AddComponent<Engine::BoxCollider2D>();
            collider->SetSize({1, 1});
            meter->m_Multipliers.push_back({collider, value});
        }
        Engine::GameObject* indicator = Child(container, "Indicator");
        indicator->transform()->SetPosition({0.5f, 5, 0});  // off the row until the meter moves it
        indicator->AddComponent<Engine::BoxCollider2D>()->SetSize({0.1f, 0.5f});
        indicator->AddComponent<Engine::Rigidbody2D>();
        meter->m_SelectorCollisionEmitter = indicator->AddComponent<Corvane::Core::CollisionEmitter>();
        meter->m_Indicator = indicator->transform();
        meter->m_StartPos = Mark(container, "Start", 0.5f);
        meter->m_EndPos = Mark(container, "End", 2.5f);
        meter->m_IndicatorCurve.keys = {{0, 0}, {0.5f, 0.3f}, {1, 0}};
        // Placeholder texts that hold no number, so a test can tell a label the meter has written
        // from one it has not touched.
        multiplier = Label(container, "Multiplier", "x?");
        bonus = Label(container, "Bonus", "+?");
        reward = Label(container, "Reward", "+?");
        meter->m_RewardMultiplierText = multiplier;
        meter->m_BonusRewardText = bonus;
        meter->m_RewardText = reward;
        claim = Child(container, "Claim")->AddComponent<Corvane::Core::UI::CoreButton>();
        collect = Child(container, "Collect")->AddComponent<Corvane::Core::UI::CoreButton>();
        meter->m_BtnClaim = claim;
        meter->m_BtnCollect = collect;
        // Both callbacks keep a pointer to this rig. It must not be copied or moved, and must live
        // as long as the meter can still raise these events.
        meter->onRewardClaimed.Add([this](int64_t amount) { claimed.push_back(amount); });
        meter->onRewardCollected.Add([this](int64_t amount) { collected.push_back(amount); });
    }

    // With a null parent the new object is left without one, which is how the meter's root is made
    // by default.
    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static Engine::Transform* Mark(Engine::GameObject* parent, const std::string& name, float x) {
        Engine::GameObject* go = Child(parent, name);
        go->transform()->SetPosition({x, 0, 0});
        return go->transform();
    }
    static Engine::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text) {
        auto* label = Child(parent, name)->AddComponent<Engine::Text>();
        label->SetText(text);
        return label;
    }
    Engine::Vec3 indicatorAt() const { return meter->m_Indicator->position(); }

    // Plain pointers to objects the rig creates but does not delete, so they are good only while
    // those objects exist.
    Corvane::UI::ChanceMeter* meter = nullptr;
    Engine::Text* multiplier = nullptr;
    Engine::Text* bonus = nullptr;
    Engine::Text* reward = nullptr;
    Corvane::Core::UI::CoreButton* claim = nullptr;
    Corvane::Core::UI::CoreButton* collect = nullptr;
    // One entry for each event, in the order raised, so a payout made twice shows up as two
    // entries.
    std::vector<int64_t> claimed, collected;
};

}  // namespace PayoutTest
