/*
 * Shoots at the layered block of the simulation area and checks its health count, its label and
 * the order in which its layers break. Each test sets the block's numbers, takes a step so the
 * block reads them, then calls Shoot, which applies the damage at once. Later steps play the pulse
 * that decides when a spent layer gives way to its fragments. Index 0 is the outermost layer and
 * index 6 the core.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextLabel.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include "tests/game/simulation/SimulationRig.h"
#include <gtest/gtest.h>

namespace SimulationTest {
namespace {

TEST(SimulationCollectible, EveryLayersHitPointsGrowWithEachWrapOfTheLevelList) {
    struct Case {
        int32_t base, multiplier, addend, loops, layer, total;
        const char* label;
    };
    // The addend counts once per loop: 3 + 7 * 3 = 24 a layer, and seven layers make 168. In the
    // second case the multiplier doubles the base of 3 to 6. The total of 10500 is the one shown
    // in exponent form, cut to three significant digits.
    for (const Case c : {Case{3, 1, 2, 1, 5, 35, "35"}, Case{3, 2, 2, 0, 6, 42, "42"}, Case{3, 1, 7, 3, 24, 168, "168"},
                         Case{1500, 1, 0, 0, 1500, 10500, "1.05E+04"}}) {
        SCOPED_TRACE(c.label);
        SimulationRig rig;
        Corvane::Data::RemoteVariables::Instance()->m_Parameters.m_SimulationCollectibleLayerHealthAdd = c.addend;
        Corvane::Data::PlayerData::Instance()->m_Data->m_LevelLoopCount = c.loops;
        rig.block->m_LayerHealths.assign(7, c.base);
        rig.block->m_HealthMultiplier = c.multiplier;
        rig.h.Step();
        for (int layer = 0; layer < 7; ++layer) EXPECT_EQ(rig.health(layer), c.layer);
        EXPECT_EQ(rig.block->m_TotalHP, c.total);
        EXPECT_EQ(rig.block->m_HPText->text(), c.label);
    }
}

TEST(SimulationCollectible, EachBulletTakesOnePointFromTheOuterLayerWhichBreaksIntoItsFragmentsWhenSpent) {
    SimulationRig rig;
    // The total starts at 2 + 6 * 3 = 20, so the first bullet leaves 19 and the second empties
    // layer 0.
    rig.block->m_LayerHealths = {2, 3, 3, 3, 3, 3, 3};
    rig.h.Step();
    rig.Shoot();
    EXPECT_EQ(rig.health(0), 1);
    EXPECT_EQ(rig.health(1), 3);
    EXPECT_EQ(rig.block->m_TotalHP, 19);
    EXPECT_EQ(rig.block->m_HPText->text(), "19");
    rig.Shoot();
    EXPECT_EQ(rig.health(0), 0);
    EXPECT_EQ(rig.block->whichLayer, 1);
    EXPECT_TRUE(rig.whole(0)) << "the layer breaks once the pulse has rippled out to it";
    rig.Shoot();
    EXPECT_EQ(rig.health(1), 2) << "the next hit already counts against the next layer";
    EXPECT_EQ(rig.health(0), 0);

    // Health and looks run apart: the count moved on to layer 1 at once, but layer 0 is still
    // whole after a quarter of a second and is gone by 0.35.
    rig.h.StepSeconds(0.25);
    EXPECT_TRUE(rig.whole(0));
    rig.h.StepSeconds(0.1);
    ASSERT_TRUE(rig.broken(0));
    EXPECT_TRUE(rig.whole(1));
    EXPECT_EQ(rig.fragments(0).size(), 12u);
    rig.h.Step(2);
    for (Engine::GameObject* piece : rig.fragments(0))
        EXPECT_GT(piece->GetComponent<Engine::Rigidbody>()->velocity().y, 0) << "thrown up";
    EXPECT_FALSE(rig.fracture(1)->activeSelf());
}

TEST(SimulationCollectible, APulseRipplesFromTheCoreOutToTheCurrentLayer) {
    SimulationRig rig;
    rig.h.Step();
    // Taken at rest before the shot, as the scale the swelling core is compared with.
    const Engine::Vec3 core = rig.block->m_Layers[6]->transform()->localScale();
    rig.Shoot();
    rig.h.Step(3);
    EXPECT_GT(rig.block->m_Layers[6]->transform()->localScale().x, core.x * 1.05f);
    EXPECT_FLOAT_EQ(rig.block->m_Layers[0]->transform()->localScale().x, rig.block->m_Layers[0]->GetComponent<SimulationCollectibleLayer>()->startScale.x)
        << "the outer layer's turn comes six steps later";
    // Long enough for the pulse to pass through all seven layers and for each to shrink back to
    // its start scale.
    rig.h.StepSeconds(0.6);
    for (int layer = 0; layer < 7; ++layer) {
        const auto* pulse = rig.block->m_Layers[layer]->GetComponent<SimulationCollectibleLayer>();
        EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, pulse->startScale.x) << "back to rest";
        EXPECT_FLOAT_EQ(pulse->endScale.x, pulse->startScale.x * 1.2f);
    }
}

// Rapid fire empties the next layer before the first one's pulse has run out: both must still break.
TEST(SimulationCollectible, LayersSpentInQuickSuccessionEachBreakIntoTheirOwnFragments) {
    SimulationRig rig;
    rig.block->m_LayerHealths = {1, 1, 1, 3, 3, 3, 3};
    rig.h.Step();
    // No step runs between these bullets, so three layers are spent before any pulse has moved. A
    // break that remembered only the latest layer would leave layers 0 and 1 standing.
    rig.Shoot(3);
    EXPECT_EQ(rig.block->whichLayer, 3);
    rig.h.StepSeconds(0.4);
    for (int layer : {0, 1, 2}) EXPECT_TRUE(rig.broken(layer)) << layer;
    EXPECT_TRUE(rig.whole(3));
    EXPECT_FALSE(rig.block->m_Boards[0]->activeSelf());
    EXPECT_TRUE(rig.block->m_Boards[1]->activeSelf()) << "the second board goes with the fourth layer";
    EXPECT_TRUE(rig.block->m_Boards[2]->activeSelf());
}

TEST(SimulationCollectible, TheLastPointBreaksTheCoreAtOnceAndLetsFurtherBulletsThrough) {
    SimulationRig rig;
    rig.block->m_LayerHealths.assign(7, 1);
    rig.h.Step();
    // Six of the seven points are gone here, which leaves the core as the only layer with health.
    rig.Shoot(6);
    EXPECT_FALSE(rig.block->finish);
    rig.Shoot();
    EXPECT_TRUE(rig.block->finish);
    // One past the last index: with the core spent there is no current layer left to index.
    EXPECT_EQ(rig.block->whichLayer, 7);
    EXPECT_TRUE(rig.broken(6)) << "no pulse before the last break";
    EXPECT_FALSE(rig.block->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_FALSE(rig.block->m_Canvas->activeSelf());
    EXPECT_EQ(rig.block->m_HPText->text(), "0");
    // The core broke without a step, but the layers outside it still wait for their pulses.
    rig.h.StepSeconds(0.4);
    for (int layer = 0; layer < 7; ++layer) EXPECT_TRUE(rig.broken(layer)) << layer;
    for (Engine::GameObject* board : {rig.block->m_Boards[0].Get(), rig.block->m_Boards[1].Get()}) EXPECT_FALSE(board->activeSelf());
    EXPECT_TRUE(rig.block->m_Boards[2]->activeSelf());
    // Shoot calls Damage directly, so the disabled collider does not stop this bullet. The block
    // itself has to ignore it, or the total would drop to -1.
    rig.Shoot();
    EXPECT_EQ(rig.block->m_TotalHP, 0);
}

}  // namespace
}  // namespace SimulationTest
