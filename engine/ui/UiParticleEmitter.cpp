/*
 * Simulates small squares in the emitter's local space and draws them as interface quads. Play
 * starts a run, Update advances it through Simulate, which moves, expires and then emits
 * particles, and Draw sizes and tints each one by its age. Positions are stored in one of two
 * ways: with followConstraint they are offsets from the constraint's latest origin, otherwise they
 * are fixed local points. PositionOf hides that difference from Draw.
 */
#include "engine/ui/UiParticleEmitter.h"
#include "engine/ui/InterfaceStamp.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"
#include <algorithm>
#include <cmath>

namespace Engine {

VR_REGISTER_COMPONENT(UiParticleEmitter);
VR_REGISTER_METHOD(UiParticleEmitter, Play);
VR_REGISTER_METHOD(UiParticleEmitter, Stop);
VR_REGISTER_METHOD(UiParticleEmitter, Clear);

void UiParticleEmitter::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("count", count);
    r.Field("lifetime", lifetime);
    r.Field("emitDuration", emitDuration);
    r.Field("startSpeedMin", startSpeedMin);
    r.Field("startSpeedMax", startSpeedMax);
    r.Field("direction", direction);
    r.Field("spread", spread);
    r.Field("gravity", gravity);
    r.Field("startSize", startSize);
    r.Field("sizeOverLifetime", sizeOverLifetime);
    r.Field("colorOverLifetime", colorOverLifetime);
    r.Field("sprite", sprite);
    r.Field("constraint", constraint);
    r.Field("followConstraint", followConstraint);
    r.Field("playOnEnable", playOnEnable);
}

void UiParticleEmitter::OnEnable() {
    Graphic::OnEnable();
    if (playOnEnable) Play();
}

void UiParticleEmitter::Play() {
    CanvasLookChanged();
    m_Playing = true;
    m_Emitting = true;
    // Restarts the counters but keeps living particles, so a second Play adds a new burst to the
    // old one.
    m_Emitted = 0;
    m_EmitClock = 0;
    m_LastOrigin = Origin();
    // Without a duration the whole count appears within this call; a step of 0 neither ages nor
    // moves particles already alive.
    if (emitDuration <= 0) Simulate(0);
}

void UiParticleEmitter::Stop() {
    // Only emission ends here. Living particles go on moving in Update until their lifetime is
    // over.
    m_Playing = false;
    m_Emitting = false;
}

void UiParticleEmitter::Clear() {
    m_Particles.clear();
    CanvasLookChanged();
}

// The second test covers the time after Stop, when m_Playing is false but particles remain.
bool UiParticleEmitter::Animates() const { return m_Playing || !m_Particles.empty(); }

namespace {
bool OnCanvas(const GameObject& go) { return go.GetComponentInParent<Canvas>() != nullptr; }
}  // namespace

// A scene object followed from a canvas (a picked-up coin) starts its particles where the main camera
// shows it, not at its world coordinates read as canvas pixels.
Vec3 UiParticleEmitter::ConstraintPoint(const Transform& c) const {
    // The conversion is needed only when the emitter is on a canvas and the constraint is not;
    // otherwise the world position is used as it is.
    if (!OnCanvas(*gameObject()) || OnCanvas(*c.gameObject())) return c.position();
    const Camera* camera = Camera::main();
    if (!camera) return c.position();
    const Vec3 screen = camera->WorldToScreenPoint(c.position());
    const Vec2 canvas = ScreenToWorld({screen.x, screen.y});
    return {canvas.x, canvas.y, 0};
}

Vec2 UiParticleEmitter::Origin() const {
    const Transform* c = constraint.Get();
    if (!c) return {0, 0};
    const Vec3 local = transform()->InverseTransformPoint(ConstraintPoint(*c));
    return {local.x, local.y};
}

void UiParticleEmitter::Emit(int n) {
    // A following particle starts at offset 0 because PositionOf adds the origin later; adding it
    // here too would count it twice.
    const Vec2 at = followConstraint ? Vec2{0, 0} : Origin();
    for (int i = 0; i < n; ++i) {
        // The spread is centred on the direction: 90 degrees with a spread of 60 gives angles from
        // 60 to 120.
        const float angle = glm::radians(direction + Random::Range(-0.5f, 0.5f) * spread);
        const float speed = Random::Range(startSpeedMin, startSpeedMax);
        m_Particles.push_back({at, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
    }
    m_Emitted += n;
}

Vec2 UiParticleEmitter::PositionOf(const Particle& p) const {
    return followConstraint ? m_LastOrigin + p.position : p.position;
}

void UiParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void UiParticleEmitter::Simulate(float dt) {
    if (followConstraint) m_LastOrigin = Origin();
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expiry comes before emission, so new particles keep age 0 and their starting point until the
    // next step.
    std::erase_if(m_Particles, [this](const Particle& p) { return p.age >= lifetime; });
    if (m_Emitting) {
        m_EmitClock += dt;
        const float share = emitDuration > 0 ? std::min(m_EmitClock / emitDuration, 1.0f) : 1.0f;
        // Works from total elapsed time, so fractions are not lost between frames. With count 10,
        // a duration of 2 and the clock at 0.5, 2.5 rounds down to 2 due; if 1 is out, 1 more is
        // emitted.
        const int32_t due = static_cast<int32_t>(std::floor(share * static_cast<float>(count)));
        // The count is a reflected field and may drop during a run, which would make the
        // difference negative.
        Emit(std::max(0, due - m_Emitted));
        if (m_Emitted >= count) m_Emitting = false;
    }
    // Must follow the emission step, as a run ends only when nothing is left to emit and the last
    // particle has gone.
    if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
}

void UiParticleEmitter::Draw(const GraphicPlacement& at) {
    const Color base = DrawnColor(at.alpha);
    if (base.a <= 0 || m_Particles.empty()) return;
    const Sprite* s = sprite.Get();
    static const std::shared_ptr<const Texture> kNone;
    static UIMesh mesh;
    for (const Particle& p : m_Particles) {
        // A lifetime of zero or less counts as fully aged, which avoids dividing by zero.
        const float t = lifetime > 0 ? Clamp01(static_cast<float>(p.age) / lifetime) : 1.0f;
        const float size = startSize * (sizeOverLifetime.keys.empty() ? 1.0f : sizeOverLifetime.Evaluate(t));
        Color c = base;
        if (!colorOverLifetime.colorKeys.empty() || !colorOverLifetime.alphaKeys.empty()) {
            const Color g = colorOverLifetime.Evaluate(t);
            c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        const Vec2 centre = PositionOf(p);
        // The mesh is shared between particles and calls; without clearing, each draw would repeat
        // the earlier squares in the current colour.
        mesh.Clear();
        mesh.AddRect({centre.x - size * 0.5f, centre.y - size * 0.5f, size, size}, {0, 0, 1, 1});
        // Drawn one by one because a call takes a single colour. A sprite made from a shape may be
        // rasterized here, on its first use.
        DrawUIMesh(mesh, *at.world, c, s ? s->texture() : kNone, at.clip, *at.out);
    }
}

}  // namespace Engine
