/*
 * Checks how the carried weapon follows the year in the shot data, and what goes with it: rings,
 * upgraded values, the progress slider and the experience text. Most tests write m_Year or another
 * shot value into the controller, step the game and read the weapon list, the rings or the
 * interface. ChangeRecorder listens on the event bus to catch each change of weapon, and
 * SetUpgrade alters an upgrade's current value in place. Whether play has started matters, since
 * rings move to a new weapon during play but stay put before it.
 */
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/data/RemoteVariables.h"
#include "game/shooting/WeaponSlider.h"
#include "game/track/WeaponRing.h"
#include "game/upgrades/IncrementalManager.h"
#include "tests/game/shooting/ShootingLevel.h"

namespace ShootingTest {

namespace {
using Corvane::Game::WeaponRing;
using Corvane::Game::WeaponSlider;
using Corvane::IncrementalIdle::IncrementalManager;

// Goes by which weapon object is active, independently of the controller's own index. Gives -1
// when none is, and fails the test when there are two.
int CarriedIndex(ShootingLevel& level) {
    int active = -1;
    const auto& list = level.controller->m_EvolveDataList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].m_Shooter->gameObject()->activeSelf()) {
            EXPECT_EQ(active, -1) << "two weapons carried";
            active = static_cast<int>(i);
        }
    return active;
}

// The weapon changes heard on the bus, by the new weapon's name.
struct ChangeRecorder {
    ChangeRecorder() {
        Corvane::Managers::EventManager::StartListening(
            "OnChangeWeapon", Corvane::Managers::EventListener(this, &ChangeRecorder::OnChange));
    }
    // The listener is bound to this object, so it must leave the bus before the recorder goes out
    // of scope. It is built again from the same object and method so that the bus can match it
    // with the one registered.
    ~ChangeRecorder() {
        Corvane::Managers::EventManager::StopListening(
            "OnChangeWeapon", Corvane::Managers::EventListener(this, &ChangeRecorder::OnChange));
    }
    void OnChange(const Corvane::Managers::EventPayload* p) {
        // A missing payload or shooter is recorded as "none", which keeps the change in the list
        // instead of dropping it.
        auto* shooter = p ? p->Get<BaseShooter*>("_shooter") : nullptr;
        heard.push_back(shooter ? shooter->gameObject()->name() : "none");
    }
    std::vector<std::string> heard;
};

WeaponRing* RingOn(BaseShooter* shooter, size_t slot) {
    return shooter->m_Knuckles[slot]->gameObject()->GetComponent<WeaponRing>();
}

// Two rings on the carried weapon, as ring gates leave them: a fire-rate ring of 2 and a range ring of 3.
void MountTwoRings(ShootingLevel& level) {
    auto* c = level.controller;
    // Each pair is a value and a type, with type 0 for fire rate and 1 for range.
    const std::pair<float, int> rings[] = {{2, 0}, {3, 1}};
    for (size_t i = 0; i < 2; ++i) {
        WeaponRing* ring = RingOn(level.Shooter(), i);
        ring->m_Value = rings[i].first;
        ring->m_Type = rings[i].second;
        c->m_CurrentRings.emplace_back(ring);
    }
    // These point at the same rings as the list, so a change of weapon has to move them along with
    // it.
    c->worstFireRate = c->m_CurrentRings[0];
    c->worstRange = c->m_CurrentRings[1];
}

void SetUpgrade(const char* id, float value) {
    auto* property = IncrementalManager::Instance()->GetProperty(id);
    // Overwrites the value at the current index without buying anything or raising the upgrade
    // event. The shot values therefore stay as they are until something reloads them.
    property->m_Values[static_cast<size_t>(property->m_CurrentValueIndex)].m_Value = value;
}
}  // namespace

TEST(Evolution, TheCarriedWeaponFollowsTheYearBothWays) {
    ShootingLevel level;
    level.StartPlaying();
    auto& list = level.controller->m_EvolveDataList;
    // Fixed here so that the years below do not depend on the level's own triggers for these two
    // weapons.
    list[1].m_TriggerValue = 20;
    list[2].m_TriggerValue = 30;
    ChangeRecorder changes;
    struct Case {
        float year;
        int carried;
    };
    // The highest trigger reached decides: 25 lies between 20 and 30 and gives weapon 1, 19.75
    // falls back to 0, and 1000 passes them all and gives the last.
    for (const Case c : {Case{25, 1}, Case{19.75f, 0}, Case{1000, 4}, Case{0.5f, 4}}) {
        level.controller->m_ShootData.m_Year = c.year;
        level.run.Step();
        EXPECT_EQ(level.controller->currentShooterIndex, c.carried) << "year " << c.year;
        EXPECT_EQ(CarriedIndex(level), c.carried) << "year " << c.year;
    }
    // A year below every trigger keeps what is carried: no change for 0.5.
    EXPECT_EQ(changes.heard, (std::vector<std::string>{"Pistol", "Sling", "Cannon"}));
}

TEST(Evolution, TheLastWeaponIsItsOwnNext) {
    ShootingLevel level;
    level.StartPlaying();
    level.controller->m_ShootData.m_Year = 80;
    level.run.Step();
    EXPECT_EQ(level.controller->currentShooterIndex, 4);
    EXPECT_EQ(level.controller->nextShooterIndex, 4);
    EXPECT_EQ(level.controller->GetNextShooter(), level.controller->GetCurrentShooter());
}

TEST(Evolution, RingsAndTheWeakestRingsMoveToTheNewWeaponDuringPlay) {
    ShootingLevel level;
    level.StartPlaying();
    MountTwoRings(level);
    BaseShooter* old = level.Shooter();
    // Exactly the second weapon's trigger, which is enough to change to it.
    level.controller->m_ShootData.m_Year = 20;
    level.run.Step();
    BaseShooter* carried = level.Shooter();
    ASSERT_NE(carried, old);
    auto* c = level.controller;
    ASSERT_EQ(c->m_CurrentRings.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        WeaponRing* ring = c->m_CurrentRings[i].Get();
        // The list now refers to the new weapon's own ring components in the same slots. The
        // values and types were carried over to them; the ring objects did not change parent.
        EXPECT_EQ(ring, RingOn(carried, i));
        EXPECT_TRUE(carried->m_Knuckles[i]->gameObject()->GetComponent<Engine::MeshRenderer>()->enabled());
        EXPECT_TRUE(ring->m_Stick->activeSelf());
    }
    EXPECT_EQ(c->m_CurrentRings[0]->m_Value, 2);
    EXPECT_EQ(c->m_CurrentRings[0]->m_Type, 0);
    EXPECT_EQ(c->m_CurrentRings[1]->m_Value, 3);
    EXPECT_EQ(c->m_CurrentRings[1]->m_Type, 1);
    EXPECT_EQ(c->worstFireRate.Get(), RingOn(carried, 0));
    EXPECT_EQ(c->worstRange.Get(), RingOn(carried, 1));
    EXPECT_TRUE(carried->m_BackBuff->activeSelf());
}

TEST(Evolution, RingsStayWhereTheyAreWhenTheWeaponChangesBeforeTheTap) {
    ShootingLevel level;
    MountTwoRings(level);
    BaseShooter* old = level.Shooter();
    level.controller->m_ShootData.m_Year = 20;
    level.run.Step();
    ASSERT_NE(level.Shooter(), old);
    // Play has not started, so the list and the weakest range ring still refer to the old weapon.
    EXPECT_EQ(level.controller->m_CurrentRings[0].Get(), RingOn(old, 0));
    EXPECT_EQ(level.controller->worstRange.Get(), RingOn(old, 1));
    EXPECT_FALSE(level.Shooter()->m_BackBuff->activeSelf());
}

TEST(Evolution, TheLevelSetUpEndReloadsTheUpgradedValuesAndKeepsTheStoredSlotsAndSpread) {
    // Boots the game directly, because the upgrades must be changed between the start and the end
    // of the level set-up.
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("LevelSetupStart"));
    SetUpgrade("Damage", 3);
    SetUpgrade("FireRate", 7);
    SetUpgrade("Range", 14);
    SetUpgrade("Buff", 2.5f);
    SetUpgrade("Year", 21);
    ASSERT_TRUE(run.StepUntilHeard("LevelSetupEnd"));
    const auto& data = Corvane::Game::FindRunnerShooterController()->m_ShootData;
    EXPECT_EQ(data.m_Damage, 3);
    // The upgrade says 7, but the fire rate is held at 5.
    EXPECT_EQ(data.m_FireRate, 5);
    EXPECT_EQ(data.m_Range, 14);
    EXPECT_EQ(data.m_Buff, 2.5f);
    EXPECT_EQ(data.m_Year, 21);
    // Spread and the two capacities have no upgrade set above; they must come through the reload
    // with their stored values.
    EXPECT_EQ(data.m_Spread, 1);
    EXPECT_EQ(data.m_Capacity, 3);
    EXPECT_EQ(data.m_MaxCapacity, 3);
}

TEST(Evolution, ABoughtUpgradeReloadsTheShotValues) {
    ShootingLevel level;
    auto& data = level.controller->m_ShootData;
    // A stray value that the reload must overwrite, showing that an upgrade to the fire rate
    // refreshes the range as well.
    data.m_Range = 40;
    SetUpgrade("FireRate", 0.5f);
    auto* manager = IncrementalManager::Instance();
    manager->onPropertyUpgraded.Invoke("FireRate", *manager->GetProperty("FireRate")->GetCurrentValue());
    // The fire rate has a lower bound too: 0.5 becomes 1.
    EXPECT_EQ(data.m_FireRate, 1);
    EXPECT_EQ(data.m_Range, manager->GetProperty("Range")->GetCurrentValue()->m_Value);
}

TEST(Evolution, TheDKeyRaisesTheFireRateOnlyInDebugMode) {
    ShootingLevel level;
    auto& data = level.controller->m_ShootData;
    data.m_FireRate = 4.9f;
    // A key fed after the frame's input reset, as the drivers feed it.
    auto frameWithKey = [&](bool down) {
        Engine::Input::NewFrame();
        Engine::Input::SetKey(Engine::Key::D, down);
        level.run.h.runtime().Frame(::Test::Harness::kFrame);
    };
    // The frame with the key up lets the second press count as a new one rather than a key still
    // held.
    auto press = [&] {
        frameWithKey(true);
        frameWithKey(false);
    };
    // Set both ways by the test, so the result does not depend on the default.
    Corvane::Data::RemoteVariables::Instance()->m_Parameters.m_IsDebug = false;
    press();
    EXPECT_FLOAT_EQ(data.m_FireRate, 4.9f);
    Corvane::Data::RemoteVariables::Instance()->m_Parameters.m_IsDebug = true;
    press();
    EXPECT_FLOAT_EQ(data.m_FireRate, 5);
}

TEST(Evolution, TheSliderShowsTheProgressFromTheCarriedToTheNextWeapon) {
    ShootingLevel level;
    level.StartPlaying();
    auto* slider = Corvane::Core::Utilities::FindObjectOfType<WeaponSlider>();
    ASSERT_NE(slider, nullptr);
    // Halfway between the triggers 10 and 20: (15 - 10) / (20 - 10) fills half the bar.
    level.controller->m_ShootData.m_Year = 15;
    level.run.Step(120);
    EXPECT_EQ(slider->m_CurrentText->text(), "10");
    EXPECT_EQ(slider->m_NextText->text(), "20");
    EXPECT_NEAR(slider->m_Slider->fillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(slider->m_CurrentImage->sprite(), level.Shooter()->m_Icon.Get());
    // The last weapon has no next one to grow towards: a full bar.
    level.controller->m_ShootData.m_Year = 90;
    // Carried and next trigger are both 80 here, so the span is zero and the fill cannot come from
    // dividing by it.
    level.run.Step(120);
    EXPECT_EQ(slider->m_CurrentText->text(), "80");
    EXPECT_EQ(slider->m_NextText->text(), "80");
    EXPECT_NEAR(slider->m_Slider->fillAmount(), 1.0f, 0.01f);
}

}  // namespace ShootingTest

namespace ShootingTest {

TEST(Evolution, TheExperienceTextShowsAtItsSpawnPointForAMoment) {
    ShootingLevel level;
    level.StartPlaying();
    auto* c = level.controller;
    c->ExpTextOn();
    // The text must be the spawn point's one child, since the next line takes it by index.
    ASSERT_EQ(c->m_ExpSpawnPoint->childCount(), 1);
    Engine::Transform* text = c->m_ExpSpawnPoint->GetChild(0);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->localPosition(), Engine::Vec3(0, 0, 0));
    level.run.Step(90);
    // After a second and a half the text is switched off but not destroyed, so the pointer taken
    // above can still be read.
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

}  // namespace ShootingTest
