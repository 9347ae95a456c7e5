/*
 * Checks what track objects have in common: who may touch them, how bullets wear them down, and
 * how the modules attached to them react. Touchable and Hittable build an object with counting
 * feedbacks and callbacks, fill in its fields and wake it last; the tests then call OnTriggerEnter
 * or Damage and compare the state with the counts. Damage reaches the other listeners through the
 * damage module, which raises the object's damage and break events, so a hat or a label depends on
 * that module being there and in use. Two tests use real physics instead of direct calls.
 */
#include "TrackRig.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextLabel.h"
#include "game/track/GateDefault.h"
#include "game/track/InteractableHealthIndicator.h"
#include "game/track/ModuleDropHat.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace TrackTest {

VR_REGISTER_COMPONENT(CountingFeedback);

namespace {

using Corvane::Game::InteractableHealthIndicator;
using Corvane::Game::ModuleDropHat;
using HealthType = ModuleDamageable::HealthType;
using State = Interactable::State;

// Counts touches by feedback and by callback. The callback captures this and is registered under
// this, so a Touchable must stay where it was built and not be copied or moved.
struct Touchable {
    explicit Touchable(bool single = true) {
        GameObject* go = TrackRig::Make("Target", {0, 1, 0});
        object = TrackRig::MakeTrackObject(go);
        // Set before the object wakes, like the other fields, so that it starts with them.
        object->m_SingleInteraction = single;
        taken = TrackRig::Feedback("Taken");
        object->m_InteractionFeedback = TrackRig::SequenceOf(taken);
        object->OnInteractionAction.Add(this, [this] { ++interactions; });
        TrackRig::Wake(go);
    }
    Interactable* object;
    CountingFeedback* taken;
    int interactions = 0;
};

struct ToucherCase {
    const char* name;
    int layer;
    const char* tag;
    bool interacts;
};

class WhoMayTouch : public testing::TestWithParam<ToucherCase> {};

// State, feedback and callback have to agree, so a refused touch leaves no trace in any of them.
TEST_P(WhoMayTouch, OnlyTheListedLayerAndTagTogetherInteract) {
    TrackRig rig;
    Touchable t;
    t.object->OnTriggerEnter(*TrackRig::Toucher(GetParam().layer, GetParam().tag));
    EXPECT_EQ(t.object->m_State == State::Interacted, GetParam().interacts);
    EXPECT_EQ(t.taken->plays, GetParam().interacts ? 1 : 0);
    EXPECT_EQ(t.interactions, GetParam().interacts ? 1 : 0);
}

// Each refused case spoils just one condition: the tag, the layer, or the case of the tag's
// letters.
INSTANTIATE_TEST_SUITE_P(Interactable, WhoMayTouch,
                         testing::Values(ToucherCase{"LayerAndTag", kRunnerLayer, kRunnerTag, true},
                                         ToucherCase{"LayerWithoutTag", kRunnerLayer, "Untagged", false},
                                         ToucherCase{"TagWithoutLayer", 0, kRunnerTag, false},
                                         ToucherCase{"TagCaseDiffers", kRunnerLayer, "player", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The handler is called directly, so a disabled collider cannot be what stops the second touch;
// the object's state has to do it. A different toucher is refused as well.
TEST(Interactable, ASecondTouchDoesNothingEvenWithItsCollidersLeftOn) {
    for (bool single : {true, false}) {
        TrackRig rig;
        Touchable t(single);
        Engine::Collider* runner = TrackRig::Toucher();
        t.object->OnTriggerEnter(*runner);
        t.object->OnTriggerEnter(*runner);
        t.object->OnTriggerEnter(*TrackRig::Toucher());
        EXPECT_EQ(t.taken->plays, 1) << single;
        EXPECT_EQ(t.interactions, 1) << single;
        EXPECT_EQ(t.object->m_Colliders[0]->enabled(), !single) << single;
    }
}

TEST(Interactable, ASingleInteractionLetsLaterBulletsThrough) {
    TrackRig rig;
    Touchable t;
    // Moved and switched colliders are synced first, so the cast sees the present scene. The
    // sphere starts at z = -5 and travels 10 units at the target's height, straight through it.
    auto castHits = [&] {
        Engine::Physics::SyncTransforms();
        Engine::RaycastHit hit;
        return Engine::Physics::SphereCast({0, 1, -5}, 0.2f, {0, 0, 1}, hit, 10);
    };
    rig.Step();
    // Shows that the cast does hit before the touch, so the miss below comes from the interaction
    // and not from a bad aim.
    ASSERT_TRUE(castHits());
    t.object->OnTriggerEnter(*TrackRig::Toucher());
    rig.Step();
    EXPECT_FALSE(castHits());
}

TEST(Interactable, TheRunnersBodyPassingTheTriggerInteractsOnce) {
    TrackRig rig;
    Touchable t;
    GameObject* runner = TrackRig::Make("Runner", {0, 1, -3});
    runner->SetLayer(kRunnerLayer);
    runner->SetTag(kRunnerTag);
    runner->AddComponent<Engine::CapsuleCollider>();
    runner->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    TrackRig::Wake(runner);
    // Sixty moves of 0.1 carry the runner from z = -3 to z = 3, through the target at 0, and the
    // physics step reports the trigger. Staying inside for several frames must still count as one
    // touch.
    for (int i = 0; i < 60; ++i) {
        runner->transform()->Translate({0, 0, 0.1f});
        rig.Step();
    }
    EXPECT_EQ(t.interactions, 1);
    EXPECT_EQ(t.object->m_State, State::Interacted);
}

// A hittable object with a damage module of the given form and counting feedbacks.
struct Hittable {
    // The module's type, use flag and feedbacks are set before the object wakes, because the
    // module sets up its health from them only at that point. As in Touchable, the callback is
    // bound to this instance.
    Hittable(HealthType type, float maxHealth, bool useModule = true) {
        GameObject* go = TrackRig::Make("Target");
        object = TrackRig::MakeTrackObject(go);
        module = TrackRig::AddDamage(go, type, maxHealth);
        module->m_UseModule = useModule;
        damaged = TrackRig::Feedback("Damaged");
        broken = TrackRig::Feedback("Broken");
        module->m_DamageFeedbacks = TrackRig::SequenceOf(damaged);
        module->m_BreakFeedbacks = TrackRig::SequenceOf(broken);
        object->OnBreakAction.Add(this, [this] { ++breaks; });
        TrackRig::Wake(go);
    }
    void Hit(float value, int times = 1) {
        // Makes a new bullet for each hit, so no hit depends on what became of the bullet before
        // it.
        for (int i = 0; i < times; ++i) object->Damage(TrackRig::MakeBullet(value), {0, 0, 0});
    }
    Interactable* object;
    ModuleDamageable* module;
    CountingFeedback* damaged;
    CountingFeedback* broken;
    int breaks = 0;
};

TEST(ModuleDamageable, HealthStopsAtZeroThenTheObjectBreaksAfterItsDamageFeedback) {
    TrackRig rig;
    Hittable h(HealthType::Health, 20);
    ASSERT_EQ(h.module->m_Health, 20);
    h.Hit(30);
    // 30 taken from 20 is held at 0 and does not go on to -10.
    EXPECT_EQ(h.module->m_Health, 0);
    EXPECT_EQ(h.damaged->plays, 1);
    EXPECT_EQ(h.broken->plays, 1);
    EXPECT_EQ(h.object->m_State, State::Broken);
    EXPECT_FALSE(h.object->m_Colliders[0]->enabled());
    // Later hits play the break feedback again, but the object breaks only once.
    h.Hit(5);
    EXPECT_EQ(h.broken->plays, 2);
    EXPECT_EQ(h.breaks, 1);
    // The module counts hits even after the break, so both are in the count.
    EXPECT_EQ(h.module->m_DamageCount, 2);
}

TEST(ModuleDamageable, InfinityReadsNineThousandAndNeverBreaks) {
    TrackRig rig;
    Hittable h(HealthType::Infinity, 20);
    GameObject* label = TrackRig::Make("Label", Vec3(0), h.object->gameObject());
    auto* indicator = label->AddComponent<InteractableHealthIndicator>();
    indicator->m_TxtValue = label->AddComponent<Engine::TextLabel>();
    indicator->m_LerpSpeed = 60;  // eases fully within one frame
    TrackRig::Wake(label);
    // Five hits of a million leave the health at 9999, yet each still plays the damage feedback.
    h.Hit(1e6f, 5);
    rig.Step();
    EXPECT_EQ(h.module->m_Health, 9999);
    EXPECT_EQ(h.damaged->plays, 5);
    EXPECT_EQ(h.broken->plays, 0);
    EXPECT_EQ(h.object->m_State, State::None);
    EXPECT_EQ(indicator->m_TxtValue->text(), "9999");
}

// The 20 belongs to the Health type and is not used here. Until something such as
// GateLock::Prepare sets the count, the health is 0, so the first hit finds nothing left and
// breaks the object.
TEST(ModuleDamageable, AHitCountNobodySetBreaksOnTheFirstHit) {
    TrackRig rig;
    Hittable h(HealthType::HitCount, 20);
    EXPECT_EQ(h.module->m_Health, 0);
    h.Hit(1);
    EXPECT_EQ(h.object->m_State, State::Broken);
    EXPECT_EQ(h.broken->plays, 1);
}

TEST(ModuleDamageable, ASwitchedOffModuleTakesNoDamageAndCallsNoOne) {
    TrackRig rig;
    Hittable h(HealthType::Health, 20, false);
    int damageCalls = 0;
    // The address of the counter serves as the listener's key. The event must stay silent, since a
    // module out of use does not pass the hit on.
    h.object->OnDamageAction.Add(&damageCalls, [&](float) { ++damageCalls; });
    h.Hit(30);
    EXPECT_EQ(damageCalls, 0);
    EXPECT_EQ(h.module->m_Health, 0);  // never set up
    EXPECT_EQ(h.object->m_State, State::None);
}

TEST(InteractableHealthIndicator, CountsUpTowardsTheHealthAndEasesDownAfterAHit) {
    TrackRig rig;
    Hittable h(HealthType::Health, 40);
    GameObject* label = TrackRig::Make("Label", Vec3(0), h.object->gameObject());
    auto* indicator = label->AddComponent<InteractableHealthIndicator>();
    indicator->m_TxtValue = label->AddComponent<Engine::TextLabel>();
    TrackRig::Wake(label);
    rig.Step();
    // One frame at the default rate covers a twentieth of the way: 40 / 20 = 2.
    EXPECT_EQ(indicator->m_TxtValue->text(), "2");
    // Four seconds at a twentieth of the remaining way per frame leave far less than a rounding
    // step, so the label reads the full 40.
    rig.Step(240);
    EXPECT_EQ(indicator->m_TxtValue->text(), "40");
    h.Hit(15);
    rig.Step();
    // The health drops from 40 to 25 at once, but the label covers a twentieth of the 15: 40 -
    // 0.75 = 39.25, shown as 39.
    EXPECT_EQ(indicator->m_TxtValue->text(), "39");
    rig.Step(240);
    EXPECT_EQ(indicator->m_TxtValue->text(), "25");
}

// The three numbers are running totals of drop feedbacks, read after a touch, a light hit and a
// breaking hit, in that order.
struct HatCase {
    const char* name;
    ModuleDropHat::DropType type;
    int afterTouch, afterHit, afterBreak;
};

class HatDrop : public testing::TestWithParam<HatCase> {};

TEST_P(HatDrop, TheHatDropsAtItsChosenMoment) {
    TrackRig rig;
    Hittable h(HealthType::Health, 20);
    GameObject* hatHolder = TrackRig::Make("HatHolder", Vec3(0), h.object->gameObject());
    auto* hat = hatHolder->AddComponent<ModuleDropHat>();
    // The use flag, the drop type and the hat's template are set before waking, so that the module
    // starts with them.
    hat->m_UseModule = true;
    hat->m_DropType = GetParam().type;
    hat->m_RefHatObject = {"Track/Hat"};
    hat->m_HatObjectContainer = hatHolder->transform();
    CountingFeedback* drop = TrackRig::Feedback("Drop");
    hat->m_DropHatFeedbacks = TrackRig::SequenceOf(drop);
    TrackRig::Wake(hatHolder);
    rig.Step();
    // The step has made the hat as the container's only child, resting at its origin.
    ASSERT_EQ(hatHolder->transform()->childCount(), 1);
    EXPECT_EQ(hatHolder->transform()->GetChild(0)->localPosition(), Vec3(0));

    // Otherwise the touch would switch the colliders off, and this object is still to be hit and
    // broken.
    h.object->m_SingleInteraction = false;
    h.object->OnTriggerEnter(*TrackRig::Toucher());
    EXPECT_EQ(drop->plays, GetParam().afterTouch);
    // 5 of 20 leaves 15, so this hit is damage without a break.
    h.Hit(5);
    EXPECT_EQ(drop->plays, GetParam().afterHit);
    // 30 goes beyond the 15 left, so this hit raises both events. AfterDamage therefore reaches 2,
    // while AfterBroke has its first drop.
    h.Hit(30);
    EXPECT_EQ(drop->plays, GetParam().afterBreak);
}

// The damage that breaks also counts as a damage event, before the break.
INSTANTIATE_TEST_SUITE_P(ModuleDropHat, HatDrop,
                         testing::Values(HatCase{"AfterInteraction", ModuleDropHat::DropType::AfterInteraction, 1, 1, 1},
                                         HatCase{"AfterDamage", ModuleDropHat::DropType::AfterDamage, 0, 1, 2},
                                         HatCase{"AfterBroke", ModuleDropHat::DropType::AfterBroke, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hat waits for the object's damage event, which the damage module raises. With no such module
// a hit passes unnoticed, even though the hat is in use.
TEST(ModuleDropHat, WithoutADamageModuleHitsReachNoModule) {
    TrackRig rig;
    GameObject* go = TrackRig::Make("Target");
    Interactable* object = TrackRig::MakeTrackObject(go);
    auto* hat = go->AddComponent<ModuleDropHat>();
    hat->m_UseModule = true;
    hat->m_DropType = ModuleDropHat::DropType::AfterDamage;
    CountingFeedback* drop = TrackRig::Feedback("Drop");
    hat->m_DropHatFeedbacks = TrackRig::SequenceOf(drop);
    TrackRig::Wake(go);
    object->Damage(TrackRig::MakeBullet(5), {0, 0, 0});
    EXPECT_EQ(drop->plays, 0);
    // The object does know its hat, so the silence above does not come from a missing link between
    // the two.
    EXPECT_EQ(object->m_ModuleDropHat.Get(), hat);
}

// Switching off here means deactivating the module's object, which is something other than
// clearing m_UseModule.
TEST(BaseInteractableModule, ASwitchedOffModuleTakesBackOnlyItsOwnRegistrations) {
    TrackRig rig;
    Hittable h(HealthType::Health, 20);
    GameObject* holder = TrackRig::Make("HatHolder", Vec3(0), h.object->gameObject());
    holder->AddComponent<ModuleDropHat>();
    TrackRig::Wake(holder);
    // One listener belongs to the damage module and one to the hat. Deactivating the hat's holder
    // must take away just its own.
    ASSERT_EQ(h.object->OnDamageAction.size(), 2u);
    holder->SetActive(false);
    EXPECT_EQ(h.object->OnDamageAction.size(), 1u);
    // The listener that remains has to be the damage module's, since the object still loses its
    // health and breaks.
    h.Hit(30);
    EXPECT_EQ(h.object->m_State, State::Broken);
}

// The bot reads the track from this list: it must hold every one made, subclasses too, until destroyed.
TEST(Interactable, TheListOfExistingOnesFollowsMakingAndDestroying) {
    TrackRig rig;
    // Counts the entries instead of looking for one, so an object listed twice would fail the test
    // too.
    const auto listed = [](const Interactable* i) {
        const auto& all = Interactable::Existing();
        return std::count(all.begin(), all.end(), i);
    };
    // The checks are relative to this size, so they do not rely on the list being empty at the
    // start.
    const size_t before = Interactable::Existing().size();
    // The first object is awake when its component is added, while the gate and the last one are
    // never woken. An object therefore has to be listed from its making and not from its waking.
    Interactable* first = TrackRig::MakeTrackObject(TrackRig::Wake(TrackRig::Make("First")));
    Interactable* gate = TrackRig::MakeTrackObject<Corvane::Game::GateDefault>(TrackRig::Make("Gate"));
    Interactable* last = TrackRig::MakeTrackObject(TrackRig::Make("Last", Vec3(0), first->gameObject()));
    for (const Interactable* i : {first, gate, last}) EXPECT_EQ(listed(i), 1);
    // The last object is a child of the first and goes with it, so of three additions only the
    // gate remains. The step lets the destruction take effect before the list is read.
    Engine::Destroy(first->gameObject());
    rig.h.Step();
    EXPECT_EQ(Interactable::Existing().size(), before + 1);
    EXPECT_EQ(listed(gate), 1);
    // Destroys the component alone and not its game object, which has to take it off the list just
    // the same.
    Engine::Destroy(gate);
    rig.h.Step();
    EXPECT_EQ(Interactable::Existing().size(), before);
}

}  // namespace
}  // namespace TrackTest
