/*
 * Exercises coins, soldier cards and evolve pipes by calling their trigger and damage handlers
 * inside a built level, then reads back money, soldiers, weapon year and particle bursts. Each
 * test creates its level first, because the objects under test are looked up among those the level
 * has placed. The hit or touch is delivered directly, and effects that take time, such as a coin's
 * flight or a card's slide, are checked after stepping the level by a chosen number of seconds.
 * Coins are followed through three channels: the collect event, the analytics transaction and the
 * balance in the player data.
 */
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/game_flow/Pooler.h"
#include "game/data/PlayerData.h"
#include "game/shooting/BaseShooter.h"
#include "game/track/CollectibleMoney.h"
#include "game/track/CollectibleSoldierCard.h"
#include "game/track/EvolveCollectible.h"
#include "game/track/ModuleDamageable.h"
#include "game/track/MoneyParticleManager.h"
#include "game/ui/GameScreen.h"
#include "game/upgrades/IncrementalManager.h"
#include "tests/game/track/PickupLevel.h"
#include "tests/game/track/TrackRig.h"
#include <gtest/gtest.h>

namespace PickupTest {
namespace {

using namespace Corvane::Game;

int64_t LevelCoins() { return Corvane::Data::PlayerData::Instance()->m_Data->m_InGameCurrencies.m_Coin.m_Value; }
// The table value is cast to a 32-bit integer, dropping any fraction, so that it can be compared
// directly with the coin's m_Money. Both the "Money" property and the entry for the level must
// exist, since neither pointer is checked.
int32_t MoneyLadder(int32_t levelIndex) {
    auto* table = Corvane::IncrementalIdle::IncrementalManager::Instance()->GetProperty("Money");
    return static_cast<int32_t>(table->GetValue(levelIndex)->m_Value);
}

// Returns copies in call order, so a test can take the count before a pick-up and find the new
// transaction at the back afterwards.
std::vector<nlohmann::ordered_json> CoinTransactions() {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& call : Engine::AnalyticsService::Calls())
        if (call["kind"] == "transaction" && call["type"] == "ingame_coin") out.push_back(call);
    return out;
}

// The amounts "OnCollectMoney" carried while it lived.
struct MoneyHeard {
    // StopListening gets the same object and method pair as StartListening, so the subscription
    // ends with this object. Declare it after the level, as below: locals are destroyed in reverse
    // order, so it unsubscribes while the level still exists.
    MoneyHeard() { Corvane::Managers::EventManager::StartListening("OnCollectMoney", {this, &MoneyHeard::On}); }
    ~MoneyHeard() { Corvane::Managers::EventManager::StopListening("OnCollectMoney", {this, &MoneyHeard::On}); }
    // A payload without an integer "_amount" is recorded as -1, which then fails the comparison
    // with a positive worth instead of going unnoticed.
    void On(const Corvane::Managers::EventPayload* p) { amounts.push_back(p->Get<int32_t>("_amount").value_or(-1)); }
    std::vector<int32_t> amounts;
};

TEST(CollectibleMoney, RunningIntoACoinPaysTheLaddersWorthForTheLevelAsAnInGameCoinTransaction) {
    struct Case {
        bool dynamic;
        int32_t money;
    };
    // The first case takes its worth from the ladder, so its 0 is never read. The other two switch
    // the ladder off and must pay exactly 100 and 7.
    for (const Case c : {Case{true, 0}, Case{false, 100}, Case{false, 7}}) {
        SCOPED_TRACE(c.dynamic);
        RunnerTest::RunnerLevel level;
        auto* coin = PickupLevel::Placed<CollectibleMoney>("Coins A 1");
        ASSERT_NE(coin, nullptr);
        if (!c.dynamic) {
            // The fixed amount is in place before Start and Play run, and the check after Play
            // shows that neither of them replaces it with the ladder's value.
            coin->m_isDynamicValue = false;
            coin->m_Money = c.money;
            coin->Start();
        }
        level.Play();
        const int32_t worth = c.dynamic ? MoneyLadder(level.game().m_CurrentLevelIndex()) : c.money;
        // With a worth of zero the later balance check would hold even if nothing had been paid.
        ASSERT_GT(worth, 0);
        EXPECT_EQ(coin->m_Money, worth);

        const int64_t before = LevelCoins();
        const size_t transactions = CoinTransactions().size();
        Corvane::UI::GameScreen* screen = Corvane::UI::GameScreen::Instance();
        MoneyHeard heard;
        coin->OnTriggerEnter(*level.runner().gameObject()->GetComponentInChildren<Engine::CapsuleCollider>());
        EXPECT_EQ(heard.amounts, std::vector<int32_t>{worth});
        ASSERT_TRUE(screen->m_MoneyParticle);
        EXPECT_TRUE(screen->m_MoneyParticle->isPlaying()) << "the game screen bursts coins from the pick-up";
        EXPECT_EQ(screen->m_MoneyParticle->constraint.Get(), coin->transform());
        const auto after = CoinTransactions();
        ASSERT_EQ(after.size(), transactions + 1);
        EXPECT_EQ(after.back()["amount"], worth);
        EXPECT_EQ(after.back()["source"], "interacted_collectible");
        EXPECT_EQ(LevelCoins(), before) << "the coins land with their flight";
        // The transaction is logged at the touch, but the balance follows later. After 1.05
        // seconds the whole worth must have arrived, so code that reads the balance right after a
        // pick-up still sees the old amount.
        level.StepSeconds(1.05);
        EXPECT_EQ(LevelCoins(), before + worth);
        EXPECT_FALSE(coin->m_Colliders.front()->enabled()) << "a coin pays once";
    }
}

TEST(CollectibleMoney, BulletsPassCoinsBy) {
    PickupLevel level;
    auto* coin = PickupLevel::Placed<CollectibleMoney>();
    ASSERT_TRUE(level.StepUntil([] { return PickupLevel::Placed<Bullet>() != nullptr; }, 300)) << "a volley";
    // The layer mask is read from a bullet the level fired itself, within at most 300 steps, so it
    // is the mask used in play and not one set up by the test.
    const Bullet* shipped = PickupLevel::Placed<Bullet>();
    EXPECT_FALSE(shipped->m_ImpactLayers.Contains(coin->gameObject()->layer())) << "coins do not stop the volleys";
    Bullet* bullet = PickupLevel::MakeBullet();
    // Calling Damage directly goes around the layer mask. The bullet is switched off, yet the
    // coin's state stays None, so the hit does not count as a pick-up.
    coin->Damage(bullet, coin->transform()->position());
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "one that does reach a coin is swallowed";
    EXPECT_EQ(coin->m_State, Interactable::State::None);
}

// Reads a placed soldier card the way a player would see it: count, fill, text and soldiers let
// go. The card is looked up when this object is constructed, so a level has to exist by then.
struct Card {
    CollectibleSoldierCard* card = PickupLevel::Placed<CollectibleSoldierCard>();
    int count() const { return card->m_ModuleDamageable->m_DamageCount; }
    // The "_Percent" override is dereferenced unchecked, so it must already be set; the tests ask
    // for it only after a hit.
    float fill() const { return *card->m_FillList.front()->overrides().FindFloat("_Percent"); }
    std::string text() const { return card->m_InfoText->text(); }
    // Lists the whole first pool, including soldiers still waiting inactive, so callers have to
    // filter.
    std::vector<Engine::GameObject*> soldiers() const {
        std::vector<Engine::GameObject*> out;
        for (const auto& soldier : card->m_SoldierPooler->m_Pools.front().m_PooledObjects) out.push_back(soldier.Get());
        return out;
    }
    // Soldiers let go so far: they carry the rigid body the release adds.
    int released() const {
        // Both conditions are needed: an active soldier without a rigid body has not been
        // released, and an inactive one is not in play.
        int n = 0;
        for (Engine::GameObject* soldier : soldiers())
            n += soldier->activeSelf() && soldier->GetComponent<Engine::Rigidbody>() != nullptr;
        return n;
    }
};

TEST(CollectibleSoldierCard, FilledToItsMaximumAndHitOnceMoreItReleasesThatManySoldiers) {
    PickupLevel level;
    Card c;
    ASSERT_NE(c.card, nullptr);
    auto* full = TrackTest::TrackRig::Feedback("Full");
    c.card->m_FullFeedbacks = TrackTest::TrackRig::SequenceOf(full);
    EXPECT_EQ(c.text(), "0/5");
    // The fill is the count over the maximum of five, so the second hit gives "2/5" and 0.4.
    for (int hit = 1; hit <= 5; ++hit) {
        PickupLevel::Shoot(c.card);
        EXPECT_EQ(c.count(), hit);
        EXPECT_EQ(c.text(), std::to_string(hit) + "/5");
        EXPECT_FLOAT_EQ(c.fill(), hit / 5.0f);
    }
    // Five of five is not yet full. The flag, the feedback and the disabled collider come with the
    // sixth hit, which leaves the count at five.
    EXPECT_FALSE(c.card->m_isFull);
    const Engine::Vec3 start = c.card->transform()->position();
    PickupLevel::Shoot(c.card);
    EXPECT_TRUE(c.card->m_isFull);
    EXPECT_EQ(full->plays, 1);
    EXPECT_EQ(c.count(), 5);
    EXPECT_FALSE(c.card->m_Colliders.front()->enabled());
    PickupLevel::Shoot(c.card, 3);
    EXPECT_EQ(full->plays, 1) << "later hits do nothing more";
    EXPECT_EQ(c.count(), 5);

    // The slide takes 0.3 seconds and the five soldiers follow a tenth apart, with another tenth
    // as margin, so 0.9 seconds in all.
    level.StepSeconds(0.3 + 5 * 0.1 + 0.1);
    const Engine::Vec3 end = c.card->transform()->position();
    EXPECT_LT(end.x, start.x) << "slid off to the left";
    EXPECT_NEAR(end.y, start.y + 2, 0.2f);
    EXPECT_NEAR(end.z, start.z + 15, 1.5f);
    EXPECT_EQ(c.released(), 5);
}

// With two hits counted, the soldiers appear about 0.3 and 0.4 seconds after the runner passes.
// The checks fall at 0.35, 0.45 and 0.75 seconds, so each one catches a different stage of the
// release.
TEST(CollectibleSoldierCard, PassedItReleasesWhatItCountedOneByOneEachPushedAfterItLands) {
    PickupLevel level;
    Card c;
    PickupLevel::Shoot(c.card, 2);
    c.card->OnTriggerEnter(level.runnerCollider());
    EXPECT_FALSE(c.card->m_Colliders.front()->enabled()) << "no bullet counts any more";
    level.StepSeconds(0.3 + 0.05);
    const int first = c.released();
    EXPECT_EQ(first, 1) << "the first at the end of the slide";
    level.StepSeconds(0.1);
    EXPECT_EQ(c.released(), 2) << "the second a tenth later";
    // Only the exact forward force of 30 counts, so a soldier whose force is still zero or points
    // elsewhere is left out.
    auto pushed = [&] {
        int n = 0;
        for (Engine::GameObject* soldier : c.soldiers())
            if (auto* force = soldier->GetComponent<Engine::ConstantForce>()) n += force->force() == Engine::Vec3(0, 0, 30);
        return n;
    };
    // At 0.45 seconds both soldiers are out, but neither has yet stood for the 0.35 seconds that
    // come before its push.
    EXPECT_EQ(pushed(), 0);
    level.StepSeconds(0.3);
    EXPECT_EQ(pushed(), 2) << "each pushed forward 0.35 s after it was placed";
    // Another second shows that the release ends at the counted two and does not go on through the
    // pool.
    level.StepSeconds(1);
    EXPECT_EQ(c.released(), 2);
}

// A count of zero still costs the card its collider, but starts neither the slide nor a release.
TEST(CollectibleSoldierCard, PassedWithoutAHitItStaysAndReleasesNothing) {
    PickupLevel level;
    Card c;
    const Engine::Vec3 start = c.card->transform()->position();
    c.card->OnTriggerEnter(level.runnerCollider());
    EXPECT_FALSE(c.card->m_Colliders.front()->enabled());
    level.StepSeconds(1);
    EXPECT_EQ(c.card->transform()->position(), start);
    EXPECT_EQ(c.released(), 0);
}

TEST(EvolveCollectible, EachBulletAddsItsRewardToTheYearAndCrossingATriggerChangesTheWeapon) {
    PickupLevel level;
    auto* pipe = PickupLevel::Placed<EvolveCollectible>();
    ASSERT_NE(pipe, nullptr);
    ASSERT_FLOAT_EQ(pipe->m_RewardPerHit, 0.05f);
    const float start = level.year();
    // Twenty hits at 0.05 each add exactly one year.
    PickupLevel::Shoot(pipe, 20);
    EXPECT_NEAR(level.year(), start + 1, 1e-4f);

    std::vector<float> triggers;
    for (const EvolveData& entry : level.shooter().m_EvolveDataList) triggers.push_back(entry.m_TriggerValue);
    // Finds the first trigger strictly above the present year. The binary search relies on the
    // weapon list being in ascending order of trigger value.
    auto next = std::upper_bound(triggers.begin(), triggers.end(), level.year());
    ASSERT_NE(next, triggers.end());
    BaseShooter* before = level.shooter().GetCurrentShooter();
    // Starts 0.07 short of the trigger, so one hit of 0.05 would still leave 0.02 missing and the
    // second passes it by 0.03. The wait before shooting shows that merely being close changes
    // nothing.
    level.year() = *next - 0.07f;
    level.StepSeconds(1.5);
    EXPECT_EQ(level.shooter().GetCurrentShooter(), before);
    PickupLevel::Shoot(pipe, 2);
    level.StepSeconds(1.5);
    EXPECT_NE(level.shooter().GetCurrentShooter(), before);
    EXPECT_EQ(level.shooter().m_CurrentEvolveData.m_TriggerValue, *next);
}

TEST(MoneyParticleManager, EachPayOutTakesTheNextBurstInTurnFromThePipesMouth) {
    PickupLevel level;
    auto* pipe = PickupLevel::Placed<EvolveCollectible>();
    MoneyParticleManager* bursts = MoneyParticleManager::Instance();
    ASSERT_NE(bursts, nullptr);
    ASSERT_EQ(bursts->particleImages.size(), 3u);
    // Four hits on three bursts use 0, 1, 2 and then 0 again, while the index reads 1, 2, 0 and 1
    // afterwards. The fourth hit is the one that proves the wrap.
    for (int hit = 0; hit < 4; ++hit) {
        const size_t used = static_cast<size_t>(hit % 3);
        // Stopped and cleared first, so that isPlaying can only be the result of this hit and not
        // left over from an earlier round.
        bursts->particleImages[used]->Stop();
        bursts->particleImages[used]->Clear();
        PickupLevel::Shoot(pipe);
        EXPECT_TRUE(bursts->particleImages[used]->isPlaying()) << "hit " << hit;
        EXPECT_EQ(bursts->particleImages[used]->constraint.Get(), pipe->m_ParticleSpawnPos.Get());
        EXPECT_EQ(bursts->index, (hit + 1) % 3);
    }
}

// Only bullets earn years here: a touch leaves the year as it was and does not throw the runner
// back.
TEST(EvolveCollectible, RunningIntoThePipeSwitchesItsBoxOffAndGivesNothing) {
    PickupLevel level;
    auto* pipe = PickupLevel::Placed<EvolveCollectible>();
    const float year = level.year();
    pipe->OnTriggerEnter(level.runnerCollider());
    EXPECT_FALSE(pipe->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_FLOAT_EQ(level.year(), year);
    EXPECT_FALSE(level.KnockedBack());
}

}  // namespace
}  // namespace PickupTest
