/*
 * Fires bullets in a running level and checks how they end: at the range wall, at the range itself
 * or on a damageable object. Target stands in for the object hit and records the values it
 * receives, while ImpactCopies finds the impact effects left in the scenes. The last tests stop
 * the controller's own shooting and call Shoot directly, so that each volley can be counted. Shot
 * data changed through the controller affects its own fire; a local copy affects just the calls it
 * is passed to.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Layers.h"
#include "game/shooting/Magazine.h"
#include "game/shooting/Projectile.h"
#include "game/track/IDamageable.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/shooting/ShootingLevel.h"
#include <algorithm>

namespace ShootingTest {

namespace {
using Corvane::Game::IDamageable;
using Corvane::Game::Magazine;
using Corvane::Game::Projectile;

// A damageable stand-in for a gate: keeps every bullet handed to it and retires it.
class Target : public Engine::Component, public IDamageable {
    VR_COMPONENT(Target)
public:
    void Damage(Bullet* bullet, Engine::Vec3) override {
        values.push_back(bullet->m_Value);
        bullet->Deactive();
    }
    std::vector<float> values;
};

Target* PlaceTargetAhead(ShootingLevel& level, float distance) {
    // Set on the line of fire of the first spread's first point and turned to face it, so that a
    // straight shot meets the box.
    Engine::Transform* muzzle = level.Shooter()->m_Spreads[0].m_Points[0].Get();
    auto* object = Engine::GameObject::Create("Target");
    object->SetLayer(Engine::Layers::NameToLayer("Interactable"));
    object->transform()->SetPosition(muzzle->position() + muzzle->forward() * distance);
    object->transform()->SetRotation(muzzle->rotation());
    // The box is centred on the object, so one placed at 4 has its near face at about 3.85. That
    // is why the bullets that hit it have travelled less than 4.5.
    object->AddComponent<Engine::BoxCollider>()->SetSize({6, 6, 0.3f});
    return object->AddComponent<Target>();
}

std::vector<Engine::GameObject*> ImpactCopies() {
    std::vector<Engine::GameObject*> copies;
    // Searches the root objects of every loaded scene. Inactive copies count too, which lets a
    // test tell a replayed effect from a new one; those already due for destruction do not.
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->rootObjects())
            if (root->name() == "ImpactSpark" && !root->IsPendingDestroy()) copies.push_back(root);
    return copies;
}

int ImpactEffects() { return static_cast<int>(ImpactCopies().size()); }

int LoggedCount(const ShootingLevel& level, const std::string& line) {
    const auto& log = level.run.h.log();
    // The whole message must match, not a part of it.
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& l) { return l.condition == line; }));
}
}  // namespace

TEST(Bullets, ABulletThatMeetsTheRangeWallIsGoneWithoutAnImpactEffect) {
    ShootingLevel level;
    level.StartPlaying();
    level.FreezeRunner();
    const auto fired = level.Fired(90);
    ASSERT_FALSE(fired.empty());
    level.run.Step(30);
    EXPECT_EQ(ImpactEffects(), 0);
    const float range = level.controller->m_ShootData.m_Range;
    for (Bullet* b : fired) {
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_LT(b->m_DistanceTravelled, range) << "retired by the wall, before the range check";
    }
}

TEST(Bullets, ABulletThatMissesEverythingRetiresAtTheRange) {
    ShootingLevel level;
    level.StartPlaying();
    // Without its collider the wall stops nothing, which leaves the range check to retire the
    // bullet.
    level.controller->m_RangeWall->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
    const auto fired = level.Fired(60);
    ASSERT_FALSE(fired.empty());
    Bullet* first = fired.front();
    level.run.Step(2);
    // The distance covered in one physics step, which is the most a bullet can overshoot. With a
    // range of 10 and steps of 0.5, it must retire between 10 and 10.5.
    const float step = glm::length(first->m_Rb->velocity()) * Engine::Time::fixedDeltaTime();
    ASSERT_GT(step, 0);
    const float range = level.controller->m_ShootData.m_Range;
    ASSERT_TRUE(level.run.StepUntil([&] { return !first->gameObject()->activeSelf(); }, 60));
    // Retired by the first step that reaches the range, without meeting anything.
    EXPECT_GE(first->m_DistanceTravelled, range);
    EXPECT_LT(first->m_DistanceTravelled, range + step);
}

TEST(Bullets, ABulletHandsItselfToTheDamageableObjectItHitsWithAnImpactEffect) {
    ShootingLevel level;
    level.StartPlaying();
    level.FreezeRunner();
    // Set before any bullet of this test is collected, so the value handed to the target can be
    // traced to it.
    level.controller->m_ShootData.m_Damage = 4;
    Target* target = PlaceTargetAhead(level, 4);
    const auto fired = level.Fired(70);
    ASSERT_FALSE(fired.empty());
    level.run.Step(20);
    ASSERT_FALSE(target->values.empty());
    EXPECT_EQ(target->values.front(), 4);
    EXPECT_GE(ImpactEffects(), 1);
    EXPECT_LT(fired.front()->m_DistanceTravelled, 4.5f);
}

TEST(Bullets, ImpactEffectsDoneWithTheirSparksPlayAgainForLaterHits) {
    ShootingLevel level;
    level.StartPlaying();
    level.FreezeRunner();
    Target* target = PlaceTargetAhead(level, 4);
    ASSERT_FALSE(level.Fired(70).empty());
    level.run.Step(10);
    // Taken after the first hits and compared after four more seconds of fire: the hits must grow
    // while the number of copies stays the same.
    const int copies = ImpactEffects();
    const size_t hits = target->values.size();
    ASSERT_GE(copies, 1);
    level.run.Step(240);
    EXPECT_GT(target->values.size(), hits + 2) << "more volleys hit";
    EXPECT_EQ(ImpactEffects(), copies) << "and played the copies of the first again";
}

TEST(Bullets, AnImpactEffectThatStaysOnIsDestroyedAfterItsLifetime) {
    ShootingLevel level;
    level.StartPlaying();
    level.FreezeRunner();
    PlaceTargetAhead(level, 4);
    ASSERT_FALSE(level.Fired(70).empty());
    level.run.Step(10);
    // References rather than plain pointers, because these objects may be destroyed while the list
    // still holds them; the checks test each one before using it.
    std::vector<Engine::Ref<Engine::GameObject>> first;
    for (Engine::GameObject* copy : ImpactCopies()) {
        // With no stop action the effect does not retire when its sparks end, so its lifetime is
        // what has to remove it.
        copy->GetComponent<Engine::ParticleSystem>()->stopAction = Engine::ParticleStopAction::None;
        first.emplace_back(copy);
    }
    ASSERT_FALSE(first.empty());
    // About 2.7 s after firing the copies must still be there, and 240 frames later, at about 6.7
    // s, they must be gone. The lifetime ends between the two.
    level.run.Step(150);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](const auto& c) { return c && c->activeSelf(); }))
        << "kept while within their lifetime";
    level.run.Step(240);
    EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](const auto& c) { return c && !c->IsPendingDestroy(); }));
}

TEST(Bullets, TheMagazineDamagesRepeatAcrossVolleys) {
    ShootingLevel level;
    level.StartPlaying();
    BaseShooter* shooter = level.Shooter();
    auto* magazine = shooter->gameObject()->AddComponent<Magazine>();
    for (float damage : {1.0f, 2.0f, 3.0f}) {
        auto* round = Engine::GameObject::Create("Round")->AddComponent<Projectile>();
        round->m_Damage = damage;
        magazine->m_Projectiles.emplace_back(round);
    }
    shooter->m_Magazine = magazine;
    shooter->m_UseBulletDamage = true;
    level.controller->m_AllowShoot = false;  // only the shots of this test
    // A copy, so the spread set here leaves the controller's own data alone.
    auto data = level.controller->m_ShootData;
    data.m_Spread = 2;
    std::vector<float> values;
    for (int volley = 0; volley < 3; ++volley) {
        // Bullets already active are noted first, so that just those added by this volley are
        // read.
        const auto before = level.ActiveBullets();
        shooter->Shoot(data);
        for (Bullet* b : level.ActiveBullets())
            if (std::find(before.begin(), before.end(), b) == before.end()) values.push_back(b->m_Value);
    }
    // Three volleys of two shots run through three rounds: 1 and 2, then 3 and 1, then 2 and 3.
    // The place in the magazine carries over from one volley to the next.
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 1, 2, 3}));
}

TEST(Bullets, AMissingSpreadPointIsLoggedOncePerVolleyAndTheRestFire) {
    ShootingLevel level;
    level.run.h.ExpectErrors();
    level.StartPlaying();
    BaseShooter* shooter = level.Shooter();
    // The third entry is the one used for a spread of 3; its last point is taken away.
    shooter->m_Spreads[2].m_Points[2] = nullptr;
    level.controller->m_AllowShoot = false;
    auto data = level.controller->m_ShootData;
    data.m_Spread = 3;
    level.run.h.ExpectErrors();
    // Cleared so that the counts below start at zero.
    level.run.h.ClearLog();
    const size_t before = level.ActiveBullets().size();
    shooter->Shoot(data);
    EXPECT_EQ(LoggedCount(level, "Spread Point Not Found"), 1);
    // Two of the three points are left, and each fires one bullet.
    EXPECT_EQ(level.ActiveBullets().size(), before + 2);
    // A second volley must log again, so the message is tied to the volley and not given once per
    // weapon.
    shooter->Shoot(data);
    EXPECT_EQ(LoggedCount(level, "Spread Point Not Found"), 2);
}

}  // namespace ShootingTest
