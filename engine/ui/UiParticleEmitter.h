#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include <vector>

namespace Engine {

// Bursts of interface particles drawn over the emitter's rect, in its space (canvas units). A play
// emits `count` particles, at once or spread over `emitDuration`; each flies from the emitter (or
// the constraint transform, which they follow when asked) for `lifetime` seconds of scaled time.
class UiParticleEmitter final : public Graphic {
    VR_COMPONENT(UiParticleEmitter)
public:
    struct Particle {
        Vec2 position;  // relative to the constraint while following it
        Vec2 velocity;
        double age = 0;  // double, so sixty 1/60 s frames add up to a whole second
    };

    int32_t count = 20;
    float lifetime = 1;
    float emitDuration = 0;
    float startSpeedMin = 300;
    float startSpeedMax = 600;
    float direction = 90;  // degrees, 0 to the right, 90 up
    float spread = 360;    // degrees of the cone around the direction
    Vec2 gravity{0, -1000};
    float startSize = 40;
    AnimationCurve sizeOverLifetime;   // times the start size; none keeps it
    Gradient colorOverLifetime;        // times the colour; none keeps it
    Ref<Sprite> sprite;
    Ref<Transform> constraint;
    bool followConstraint = false;
    bool playOnEnable = false;

    UiParticleEmitter() { m_RaycastTarget = false; }
    void Reflect(Reflector& r) override;

    // Starts a new emission; particles of earlier plays live on.
    void Play();
    // Ends the emission; living particles finish their flight.
    void Stop();
    // Removes every living particle.
    void Clear();
    // From Play until Stop, or until the emission is done and its last particle gone.
    bool isPlaying() const { return m_Playing; }
    bool isEmitting() const { return m_Emitting; }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Where a particle is drawn, in the emitter's space.
    Vec2 PositionOf(const Particle& p) const;

    void OnEnable() override;
    void Update() override;
    void Draw(const GraphicPlacement& at) override;
    bool Animates() const override;

    // One step of the simulation; Update passes the frame time.
    void Simulate(float deltaTime);

private:
    Vec2 Origin() const;
    Vec3 ConstraintPoint(const Transform& c) const;
    void Emit(int n);

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    int32_t m_Emitted = 0;
    float m_EmitClock = 0;
    Vec2 m_LastOrigin{0, 0};
};

}  // namespace Engine
