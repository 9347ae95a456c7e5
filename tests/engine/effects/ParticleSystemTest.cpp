/*
 * Checks particle counts, poses, curves and stop behaviour against numbers worked out by hand at
 * 60 frames a second. MakeParticles configures each system while its object is inactive and then
 * wakes it, so bursts at time 0 are expected before any frame has run. The tests then step the
 * harness and read the live particles. The last test repeats a whole run and compares both the
 * positions and the hash of the runtime state.
 */
#include "EffectsScene.h"
#include "engine/app/StateHash.h"
#include "engine/core/Runtime.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <vector>

using Engine::ParticleBurst;
using Engine::ParticleStopAction;
using Engine::ParticleSystem;
using Engine::Vec3;

namespace {

// One scenario with its checkpoints. The frame totals must not decrease, because the test steps by
// the difference between neighbours.
struct CountCase {
    const char* name;
    std::function<void(ParticleSystem&)> setup;
    std::vector<std::pair<int, int>> framesAndCounts;  // after this many frames in all, this many alive
};

TEST(ParticleSystem, CountsOverTimeAreExactForBurstsAndRates) {
    const std::vector<CountCase> cases = {
        {"bursts of a one-shot, the first dying at two seconds",
         [](ParticleSystem& p) {
             // The ten from time 0 die at 2 s, frame 120. The five from 0.5 s appear at frame 30
             // and die at 2.5 s, frame 150.
             p.looping = false;
             p.duration = 1;
             p.startLifetime = 2;
             p.bursts = {ParticleBurst{0, 10}, ParticleBurst{0.5f, 5}};
         },
         {{0, 10}, {29, 10}, {30, 15}, {119, 15}, {120, 5}, {150, 0}}},
        {"a rate over a one-shot cycle",
         [](ParticleSystem& p) {
             // Ten a second is one every 6 frames, which makes ten by frame 60. The cycle ends
             // there, and the 10 s lifetime keeps them all alive at frame 120.
             p.looping = false;
             p.duration = 1;
             p.startLifetime = 10;
             p.rateOverTime = 10;
         },
         {{0, 0}, {6, 1}, {30, 5}, {60, 10}, {120, 10}}},
        {"a looping burst every cycle",
         [](ParticleSystem& p) {
             // The burst repeats at frames 0, 60 and 120, so three cycles have added 9 by frame
             // 150.
             p.duration = 1;
             p.startLifetime = 10;
             p.bursts = {ParticleBurst{0, 3}};
         },
         {{0, 3}, {59, 3}, {60, 6}, {150, 9}}},
        {"a rate and bursts under the cap",
         [](ParticleSystem& p) {
             // Sixty a second adds one each frame: 20 + 3 = 23 at frame 3. By frame 30 it would be
             // 50, but the cap holds it at 25.
             p.duration = 1;
             p.startLifetime = 10;
             p.rateOverTime = 60;
             p.maxParticles = 25;
             p.bursts = {ParticleBurst{0, 20}};
         },
         {{0, 20}, {3, 23}, {30, 25}}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ::Test::Harness h;
        ParticleSystem* ps = ::Test::MakeParticles("Effect", c.setup);
        int stepped = 0;
        for (const auto& [frames, count] : c.framesAndCounts) {
            h.Step(frames - stepped);
            stepped = frames;
            EXPECT_EQ(ps->particleCount(), count) << "after " << frames << " frames";
        }
    }
}

TEST(ParticleSystem, EmitAddsParticlesAtOnceWithinTheCapPlayedOrNot) {
    ::Test::Harness h;
    ParticleSystem* ps = ::Test::MakeParticles("Effect", [](ParticleSystem& p) {
        p.playOnEnable = false;
        p.maxParticles = 5;
    });
    EXPECT_FALSE(ps->isPlaying());
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    // The cap counts the particles already alive, so only 2 of these 20 find room.
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

// Each batch leaves from where the emitter stands and faces when it is emitted, in world and local space.
TEST(ParticleSystem, EmittedParticlesLeaveFromTheEmittersPoseAtTheirEmission) {
    ::Test::Harness h;
    struct Case {
        Engine::SimulationSpace space;
        Vec3 first, second;  // position in the simulation space after each pose
    };
    const Case cases[] = {{Engine::SimulationSpace::World, {2, 3, 4}, {-1, 0, 6}},
                          {Engine::SimulationSpace::Local, {0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        ParticleSystem* ps = ::Test::MakeParticles("Effect", [&c](ParticleSystem& p) {
            p.playOnEnable = false;
            p.simulationSpace = c.space;
            p.startSpeed = 2;
            // With no radius and no angle the cone is a single ray, so position and direction are
            // exact whatever the random numbers are.
            p.shape.type = Engine::EmitterShapeType::Cone;
            p.shape.radius = 0;
            p.shape.angle = 0;
        });
        // Yaw 90 turns the cone's +z to +x, so in world space the first two leave at (2, 0, 0).
        ps->transform()->SetPositionAndRotation({2, 3, 4}, Engine::QuatFromEuler({0, 90, 0}));
        ps->Emit(2);
        // Pitch -90 turns +z up to +y, so the third leaves at (0, 2, 0). In world space the first
        // two must keep the pose they were emitted with.
        ps->transform()->SetPositionAndRotation({-1, 0, 6}, Engine::QuatFromEuler({-90, 0, 0}));
        ps->Emit(1);
        const bool world = c.space == Engine::SimulationSpace::World;
        // In local space position and velocity are relative to the emitter, so each particle
        // starts at zero and flies along +z whichever way the emitter faces.
        const Vec3 expected[3][2] = {{c.first, world ? Vec3(2, 0, 0) : Vec3(0, 0, 2)},
                                     {c.first, world ? Vec3(2, 0, 0) : Vec3(0, 0, 2)},
                                     {c.second, world ? Vec3(0, 2, 0) : Vec3(0, 0, 2)}};
        ASSERT_EQ(ps->particleCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const auto& particle = ps->particles()[static_cast<size_t>(i)];
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(particle.position[k], expected[i][0][k], 1e-5f) << i;
                EXPECT_NEAR(particle.velocity[k], expected[i][1][k], 1e-5f) << i;
            }
        }
    }
}

TEST(ParticleSystem, TheStopActionRunsOnceTheLastParticleIsGone) {
    struct Case {
        ParticleStopAction action;
        bool alive, active;
    };
    for (const Case& c : {Case{ParticleStopAction::None, true, true}, Case{ParticleStopAction::Disable, true, false},
                          Case{ParticleStopAction::Destroy, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        ::Test::Harness h;
        ParticleSystem* ps = ::Test::MakeParticles("Impact", [&](ParticleSystem& p) {
            p.looping = false;
            p.duration = 0.5f;
            p.startLifetime = 1;
            p.bursts = {ParticleBurst{0, 4}};
            p.stopAction = c.action;
        });
        // One case destroys the object, so its fate is read through a Ref. The system pointer is
        // used again only while that Ref still holds.
        Engine::Ref<Engine::GameObject> go = ps->gameObject();
        // The particles live for 60 frames, so at 59 all four are there, although emission ended
        // with the cycle at frame 30. The system counts as playing until the last one dies.
        h.Step(59);
        EXPECT_TRUE(ps->isPlaying());
        EXPECT_EQ(ps->particleCount(), 4);
        EXPECT_FALSE(ps->isEmitting());
        h.Step(2);
        EXPECT_EQ(static_cast<bool>(go), c.alive);
        if (go) {
            EXPECT_EQ(go->activeSelf(), c.active);
            EXPECT_FALSE(ps->isPlaying());
            EXPECT_EQ(ps->particleCount(), 0);
        }
    }
}

TEST(ParticleSystem, StopEndsALoopingEmissionAndLetsTheParticlesFinish) {
    ::Test::Harness h;
    ParticleSystem* ps = ::Test::MakeParticles("Fountain", [](ParticleSystem& p) {
        p.rateOverTime = 30;
        p.startLifetime = 0.5f;
        p.stopAction = ParticleStopAction::Disable;
    });
    h.Step(60);
    // Thirty a second, each living half a second, settles at 15 alive.
    EXPECT_EQ(ps->particleCount(), 15);
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());
    h.Step(15);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_TRUE(ps->gameObject()->activeSelf());
    // This makes 31 frames since the stop, one more than the half second the youngest particle can
    // live, so the stop action must have run.
    h.Step(16);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->gameObject()->activeSelf());
    // A pooled effect played again starts from a fresh cycle.
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0);
}

TEST(ParticleSystem, SizeAndColourFollowTheirCurvesOverEachLife) {
    ::Test::Harness h;
    ParticleSystem* ps = ::Test::MakeParticles("Glow", [](ParticleSystem& p) {
        p.looping = false;
        // Two seconds are 120 frames, so frame 30 is a quarter of the life: size 2 * 0.75 = 1.5,
        // with green and alpha both at 0.75.
        p.startLifetime = 2;
        p.startSize = 2;
        p.startColor.min = p.startColor.max = Engine::Color{1, 1, 1, 1};
        p.bursts = {ParticleBurst{0, 1}};
        p.sizeOverLifetime = Engine::AnimationCurve::Linear(0, 1, 1, 0);
        p.colorOverLifetime.colorKeys = {{Engine::Color{1, 1, 1}, 0}, {Engine::Color{1, 0, 0}, 1}};
        // Each key is a value followed by its time, so alpha runs from 1 at birth to 0 at death.
        p.colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    });
    struct Sample {
        int frames;
        float size;
        Engine::Color color;
    };
    int stepped = 0;
    for (const Sample& s : {Sample{0, 2, {1, 1, 1, 1}}, Sample{30, 1.5f, {1, 0.75f, 0.75f, 0.75f}},
                            Sample{60, 1, {1, 0.5f, 0.5f, 0.5f}}, Sample{90, 0.5f, {1, 0.25f, 0.25f, 0.25f}}}) {
        h.Step(s.frames - stepped);
        stepped = s.frames;
        ASSERT_EQ(ps->particleCount(), 1);
        const auto& p = ps->particles()[0];
        EXPECT_NEAR(ps->SizeOf(p), s.size, 1e-4f) << s.frames;
        const Engine::Color c = ps->ColorOf(p);
        EXPECT_NEAR(c.g, s.color.g, 1e-4f) << s.frames;
        EXPECT_NEAR(c.a, s.color.a, 1e-4f) << s.frames;
    }
}

TEST(ParticleSystem, WorldParticlesStayBehindAMovingEmitterWhileLocalOnesFollowIt) {
    ::Test::Harness h;
    const auto setup = [](Engine::SimulationSpace space) {
        // The space is captured by value because the returned function outlives this call's
        // parameter.
        return [space](ParticleSystem& p) {
            p.simulationSpace = space;
            p.startSpeed = 0;
            p.startLifetime = 5;
            // The expected fall is 5.083 and not 5 because speed is updated before position in
            // each step: 10 / 3600 * (1 + 2 + ... + 60) = 10 / 3600 * 1830.
            p.gravity = {0, -10, 0};
            p.shape.type = Engine::EmitterShapeType::Point;
            p.bursts = {ParticleBurst{0, 1}};
        };
    };
    ParticleSystem* world = ::Test::MakeParticles("World", setup(Engine::SimulationSpace::World));
    ParticleSystem* local = ::Test::MakeParticles("Local", setup(Engine::SimulationSpace::Local));
    h.Step(60);
    // Moved only after the fall and with no step in between, so the shift in x comes purely from
    // the space each particle lives in.
    for (ParticleSystem* ps : {world, local}) ps->transform()->SetPosition({5, 0, 0});
    const Vec3 w = world->WorldPosition(world->particles()[0]);
    const Vec3 l = local->WorldPosition(local->particles()[0]);
    EXPECT_FLOAT_EQ(w.x, 0);
    EXPECT_FLOAT_EQ(l.x, 5);
    // One second of fall under 10 m/s^2, stepped in sixtieths.
    for (float y : {w.y, l.y}) EXPECT_NEAR(y, -5.083f, 0.01f);
}

// The harness lives only inside this call, so every run starts afresh from its seed. Positions are
// copied out and the hash is taken before it goes.
std::vector<Vec3> RunFountain(uint64_t seed, uint64_t& stateHash) {
    ::Test::Harness h(::Test::FixtureDir("engine"), seed);
    ParticleSystem* ps = ::Test::MakeParticles("Fountain", [](ParticleSystem& p) {
        // Speed, lifetime and direction are all drawn at random, so the result depends on the seed
        // in several ways.
        p.rateOverTime = 40;
        p.startSpeed = {2, 5};
        p.startLifetime = {0.5f, 1.5f};
        p.shape.type = Engine::EmitterShapeType::Sphere;
    });
    h.Step(90);
    std::vector<Vec3> positions;
    for (const auto& p : ps->particles()) positions.push_back(p.position);
    stateHash = Engine::HashRuntimeState(h.runtime());
    return positions;
}

TEST(ParticleSystem, TheSameSeedRepeatsARunHeadless) {
    uint64_t a = 0, b = 0, c = 0;
    const auto first = RunFountain(7, a);
    const auto again = RunFountain(7, b);
    const auto other = RunFountain(8, c);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_EQ(a, b);
    EXPECT_NE(first, other);
}

}  // namespace
