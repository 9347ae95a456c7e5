/*
 * Loads the EffectsShowcase scene into a test harness, steps simulated time and checks its effect
 * components at set moments. The references that On returns are kept across the steps, so the
 * crate's component has to outlive its own breaking and mending.
 */
#include "engine/core/SceneManager.h"
#include "engine/effects/Fracture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace {

template <class T>
T& On(const char* object) {
    Engine::GameObject* go = Engine::GameObject::Find(object);
    if (!go || !go->GetComponent<T>()) throw std::runtime_error(std::string("no component on ") + object);
    return *go->GetComponent<T>();
}

TEST(EffectsShowcase, RunsAFountainABurstATrailAndACrateBreakingEveryTwoSeconds) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::SceneManager::LoadScene("EffectsShowcase");
    h.StepSeconds(0.5);
    auto& fountain = On<Engine::ParticleSystem>("Fountain");
    auto& firework = On<Engine::ParticleSystem>("Firework");
    auto& crate = On<Engine::Fracture>("Crate");
    EXPECT_TRUE(fountain.isPlaying());
    EXPECT_GT(fountain.particleCount(), 30);
    EXPECT_EQ(firework.particleCount(), 120);
    EXPECT_TRUE(crate.isBroken());
    EXPECT_EQ(crate.livePieces().size(), 27u);
    EXPECT_GT(On<Engine::TrailRenderer>("Comet").points().size(), 5u);
    // The clock reads 2.0 s after this step and 2.5 s after the next, so the crate is seen broken
    // at 0.5, whole at 2.0 and broken again at 2.5.
    h.StepSeconds(1.5);
    EXPECT_FALSE(crate.isBroken());
    EXPECT_TRUE(crate.livePieces().empty());
    h.StepSeconds(0.5);
    EXPECT_TRUE(crate.isBroken());
}

}  // namespace
