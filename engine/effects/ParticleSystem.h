#pragma once
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Reflect.h"
#include "engine/effects/EmitterShape.h"
#include "engine/effects/MinMax.h"
#include "engine/render/BillboardSource.h"
#include "engine/render/Material.h"
#include <vector>

namespace Engine {

// Local: particles move with the emitter. World: they stay where they were emitted.
enum class SimulationSpace { Local, World };
// What happens once a played system has stopped and its last particle is gone. Disable deactivates
// the object (a pooled effect returns to its pool); Destroy removes it (a spawned effect).
enum class ParticleStopAction { None, Disable, Destroy };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int32_t count = 10;
    void Reflect(Reflector& r) {
        r.Field("time", time);
        r.Field("count", count);
    }
};

// Emits camera-facing particles in bursts and at a rate over a cycle of `duration` seconds of scaled
// time, once or looping; draws them with its material (a soft round sprite, blended, when it has
// none). Random values come from the seeded generator, so a run is repeated exactly by its seed;
// headless runs simulate but build no draw data.
class ParticleSystem final : public Component, public Render::BillboardSource {
    VR_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        double age = 0;  // double, so sixty 1/60 s steps add up to a whole second
        float lifetime = 1;
        float size = 1;
        float rotation = 0;  // radians
        Color color;
    };

    float duration = 1;
    bool looping = true;
    bool playOnEnable = true;
    MinMaxFloat startLifetime{1};
    MinMaxFloat startSpeed{2};
    MinMaxFloat startSize{0.3f};
    MinMaxFloat startRotation{0};  // degrees
    MinMaxColor startColor;
    Vec3 gravity{0, 0, 0};  // world units per second squared
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int32_t maxParticles = 1000;
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;
    AnimationCurve sizeOverLifetime;  // times the start size, over 0..1 of the life; none keeps it
    Gradient colorOverLifetime;       // times the start colour; none keeps it
    Ref<Material> material;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts a new cycle from its beginning; bursts at time 0 come out at once.
    void Play();
    // Ends the emission; living particles finish their flight, then the stop action runs.
    void Stop();
    // Removes every living particle.
    void Clear();
    // Emits `count` particles now, played or not, within the cap.
    void Emit(int count);
    // From Play until the emission has ended and the last particle is gone.
    bool isPlaying() const { return m_Playing; }
    bool isEmitting() const { return m_Emitting; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(m_Time); }

    // One step of `deltaTime` seconds; Update passes the scaled frame time.
    void Simulate(float deltaTime);
    // A particle's drawn size and colour at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;
    // Where a particle is, in world space.
    Vec3 WorldPosition(const Particle& p) const;

    const Material& billboardMaterial() const override;
    int billboardLayer() const override;
    void AppendBillboards(std::vector<Render::Billboard>& out) const override;

private:
    void Advance(double dt);
    void EmitDueBursts(double from, double to);
    // Local systems pass the identity pose.
    void EmitOne(const Mat4& toWorld, Quat turn);
    void Finish();

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    double m_Time = 0;
    double m_RateDebt = 0;  // particles owed to the rate, carried between frames
};

}  // namespace Engine

VR_ENUM(Engine::SimulationSpace, VR_ENUM_VALUE(Local), VR_ENUM_VALUE(World));
VR_ENUM(Engine::ParticleStopAction, VR_ENUM_VALUE(None), VR_ENUM_VALUE(Disable), VR_ENUM_VALUE(Destroy));
