/*
 * Runs a particle emitter and supplies its sprites for drawing. Update hands the frame time to
 * Simulate, which moves the living particles, drops expired ones, lets Advance emit new ones and
 * then checks for the end. m_Emitting says that the cycle still produces particles, m_Playing that
 * the effect as a whole is not over. The rate, the bursts and direct calls all go through Emit,
 * which keeps to maxParticles.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/effects/ParticleSprite.h"
#include <algorithm>
#include <cmath>

namespace Engine {

VR_REGISTER_COMPONENT(ParticleSystem);
VR_REGISTER_METHOD(ParticleSystem, Play);
VR_REGISTER_METHOD(ParticleSystem, Stop);
VR_REGISTER_METHOD(ParticleSystem, Clear);
VR_REGISTER_METHOD(ParticleSystem, Emit);

namespace {
// Shortest cycle a looping system runs, so a zero duration cannot stall the frame.
constexpr double kMinDuration = 1e-3;
}  // namespace

void ParticleSystem::Reflect(Reflector& r) {
    r.Field("duration", duration);
    r.Field("looping", looping);
    r.Field("playOnEnable", playOnEnable);
    r.Field("startLifetime", startLifetime);
    r.Field("startSpeed", startSpeed);
    r.Field("startSize", startSize);
    r.Field("startRotation", startRotation);
    r.Field("startColor", startColor);
    r.Field("gravity", gravity);
    r.Field("simulationSpace", simulationSpace);
    r.Field("maxParticles", maxParticles);
    r.Field("rateOverTime", rateOverTime);
    r.Field("bursts", bursts);
    r.Field("shape", shape);
    r.Field("sizeOverLifetime", sizeOverLifetime);
    r.Field("colorOverLifetime", colorOverLifetime);
    r.Field("material", material);
    r.Field("stopAction", stopAction);
}

void ParticleSystem::OnEnable() {
    ShowBillboards();
    if (playOnEnable) Play();
}

// Clears m_Playing directly instead of through Finish, so switching the component off does not
// trigger the stop action.
void ParticleSystem::OnDisable() {
    HideBillboards();
    Clear();
    m_Playing = false;
    m_Emitting = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    m_Playing = true;
    m_Emitting = true;
    m_Time = 0;
    m_RateDebt = 0;
    // Starting from -1 lets a burst at time 0 pass the strict lower bound in EmitDueBursts.
    EmitDueBursts(-1, 0);
}

void ParticleSystem::Stop() { m_Emitting = false; }

void ParticleSystem::Clear() { m_Particles.clear(); }

// The system's pose is looked up once for the whole batch: a burst on every bullet hit adds up.
void ParticleSystem::Emit(int count) {
    // With a cap of 1000 and 995 living particles, a request for 10 emits 5. A full system or a
    // count of zero or less emits nothing.
    const int room = std::min(count, maxParticles - static_cast<int>(m_Particles.size()));
    if (room <= 0) return;
    m_Particles.reserve(m_Particles.size() + static_cast<size_t>(room));
    const bool world = simulationSpace == SimulationSpace::World;
    // World particles take the emitter's pose once, at birth; local ones stay in emitter space and
    // are transformed when drawn.
    const Mat4 toWorld = world ? transform()->localToWorldMatrix() : Mat4(1.0f);
    const Quat turn = world ? transform()->rotation() : Quat(1, 0, 0, 0);
    for (int i = 0; i < room; ++i) EmitOne(toWorld, turn);
}

// The order of the random draws is part of the result: reordering them changes what a given seed
// produces.
void ParticleSystem::EmitOne(const Mat4& toWorld, Quat turn) {
    const EmitterShape::Spawn spawn = shape.Sample();
    Particle p;
    const float speed = startSpeed.Sample();
    p.lifetime = startLifetime.Sample();
    p.size = startSize.Sample();
    p.rotation = glm::radians(startRotation.Sample());
    p.color = startColor.Sample();
    p.position = Vec3(toWorld * Vec4(spawn.position, 1.0f));
    // Only the rotation is applied, so in world space the emitter's scale shifts start positions
    // but not speeds.
    p.velocity = turn * spawn.direction * speed;
    m_Particles.push_back(p);
}

void ParticleSystem::EmitDueBursts(double from, double to) {
    // The range excludes `from` and includes `to`, so consecutive steps do not repeat a burst: one
    // at 0.5 fires in the step from 0 to 0.5, not in the step from 0.5 to 1.
    for (const ParticleBurst& b : bursts)
        if (b.time > from + kTimeEpsilon && b.time <= to + kTimeEpsilon) Emit(b.count);
}

void ParticleSystem::Simulate(float deltaTime) {
    const float dt = std::max(deltaTime, 0.0f);
    // Gravity is given in world axes, so a local system turns it into its own frame and it still
    // pulls the same way when the emitter is tilted.
    const Vec3 g = simulationSpace == SimulationSpace::World ? gravity : transform()->InverseTransformDirection(gravity);
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before Advance runs, which frees room under the cap. New particles are
    // not aged until the next step.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime - kTimeEpsilon; });
    if (m_Emitting) Advance(dt);
    // The m_Playing test keeps particles from a bare Emit, without Play, from setting off the stop
    // action.
    if (m_Playing && !m_Emitting && m_Particles.empty()) Finish();
}

void ParticleSystem::Advance(double dt) {
    const double cycle = std::max(static_cast<double>(duration), kMinDuration);
    double remaining = dt;
    // A long step is split at cycle ends: 2.5 seconds over a looping cycle of 1 runs as 1, 1 and
    // 0.5, so no burst is skipped.
    while (m_Emitting && remaining > 0) {
        const double to = std::min(m_Time + remaining, cycle);
        const double step = to - m_Time;
        m_RateDebt += std::max(rateOverTime, 0.0f) * step;
        // At 10 particles a second, a 1/60 s step owes about 0.17, so one comes out on the sixth
        // step; the tolerance covers rounding in the sum. What is due counts as paid even if the
        // cap refuses it, so no backlog builds up.
        const int due = static_cast<int>(std::floor(m_RateDebt + kTimeEpsilon));
        m_RateDebt -= due;
        Emit(due);
        EmitDueBursts(m_Time, to);
        remaining -= step;
        m_Time = to;
        if (m_Time < cycle - kTimeEpsilon) break;
        if (!looping) {
            m_Emitting = false;
            break;
        }
        m_Time = 0;
        // The next pass starts at 0 and excludes it, so the new cycle's bursts at time 0 are
        // emitted here.
        EmitDueBursts(-1, 0);
    }
}

void ParticleSystem::Finish() {
    // Cleared first, so the stop action runs once for each Play.
    m_Playing = false;
    switch (stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: gameObject()->SetActive(false); break;
        case ParticleStopAction::Destroy: Destroy(gameObject()); break;
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (sizeOverLifetime.keys.empty()) return p.size;
    // A lifetime of zero reads the curve at its end instead of dividing by zero.
    return p.size * sizeOverLifetime.Evaluate(p.lifetime > 0 ? Clamp01(static_cast<float>(p.age) / p.lifetime) : 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (colorOverLifetime.colorKeys.empty() && colorOverLifetime.alphaKeys.empty()) return p.color;
    const Color g = colorOverLifetime.Evaluate(p.lifetime > 0 ? Clamp01(static_cast<float>(p.age) / p.lifetime) : 1.0f);
    return {p.color.r * g.r, p.color.g * g.g, p.color.b * g.b, p.color.a * g.a};
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

const Material& ParticleSystem::billboardMaterial() const {
    const Material* m = material.Get();
    // Covers both an unset material and one that no longer resolves.
    return m ? *m : DefaultParticleMaterial();
}

int ParticleSystem::billboardLayer() const { return gameObject()->layer(); }

void ParticleSystem::AppendBillboards(std::vector<Render::Billboard>& out) const {
    const bool local = simulationSpace == SimulationSpace::Local;
    const Mat4& toWorld = transform()->localToWorldMatrix();
    for (const Particle& p : m_Particles) {
        const Vec3 at = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
        out.push_back({at, SizeOf(p), p.rotation, ColorOf(p)});
    }
}

}  // namespace Engine
