/*
 * Casts a shape forward from the object's transform and stores the result for others to poll. The
 * engine's update callbacks each check m_UpdateMethod, so one schedule is in force at a time, and
 * Cast then picks the multiple or the single form. Multiple casts fill m_HitObjects and copy its
 * first entry to m_HitObject; single casts write m_HitObject alone, after a tag test.
 */
#include "game/core/Raycaster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include <algorithm>

namespace Corvane::Plugins::Raycaster {

VR_REGISTER_COMPONENT(Raycaster);

namespace {
HitObject ToHitObject(const Engine::RaycastHit& hit) {
    return HitObject{Engine::Ref<Engine::Transform>(hit.transform()), hit.point, hit.distance};
}
}  // namespace

void HitObject::Reflect(Engine::Reflector& r) {
    r.Field("m_Transform", m_Transform);
    r.Field("m_Point", m_Point);
    r.Field("m_Distance", m_Distance);
}

void SphereCastSettings::Reflect(Engine::Reflector& r) { r.Field("m_Radius", m_Radius); }

void BoxCastSettings::Reflect(Engine::Reflector& r) {
    r.Field("m_Extens", m_Extens);
    r.Field("m_Orientation", m_Orientation);
}

// Only settings are listed here; the hits and the manual timer are run-time state and stay out.
void Raycaster::Reflect(Engine::Reflector& r) {
    r.Field("m_RayColor", m_RayColor);
    r.Field("m_RayHitColor", m_RayHitColor);
    r.Field("m_OriginColor", m_OriginColor);
    r.Field("m_DirectionColor", m_DirectionColor);
    r.Field("m_OriginDirectionGizmoSize", m_OriginDirectionGizmoSize);
    r.Field("m_UpdateMethod", m_UpdateMethod);
    r.Field("m_UpdateTimeStep", m_UpdateTimeStep);
    r.Field("m_HitLayers", m_HitLayers);
    r.Field("m_HitTags", m_HitTags);
    r.Field("m_MaxDistance", m_MaxDistance);
    r.Field("m_Type", m_Type);
    r.Field("m_CastMultiple", m_CastMultiple);
    r.Field("m_SphereCastSettings", m_SphereCastSettings);
    r.Field("m_BoxCastSettings", m_BoxCastSettings);
}

// Due at once, so the manual schedule casts on its first frame.
void Raycaster::Start() { m_ManualTimer = m_UpdateTimeStep; }

void Raycaster::Update() {
    if (m_UpdateMethod == UpdateMethod::EveryFrame) {
        Cast();
    } else if (m_UpdateMethod == UpdateMethod::Manual) {
        // The frame time is added after the check and any overshoot is dropped at the reset. With
        // a step of 0.5 and frames of 0.2, casts fall on frames 1 and 4, so the real interval is
        // 0.6. A step of 0 casts on every frame.
        if (m_ManualTimer >= m_UpdateTimeStep) {
            Cast();
            m_ManualTimer = 0;
        }
        m_ManualTimer += Engine::Time::deltaTime();
    }
}

void Raycaster::FixedUpdate() {
    if (m_UpdateMethod == UpdateMethod::EveryPhysicsStep) Cast();
}

void Raycaster::LateUpdate() {
    if (m_UpdateMethod == UpdateMethod::AfterFrame) Cast();
}

// Reads the transform at the moment of the call, so the schedule decides whether movement made
// earlier in the frame is seen.
void Raycaster::Cast() {
    const Engine::Transform* from = transform();
    if (m_CastMultiple) CastMultiple(from->position(), from->forward());
    else CastSingle(from->position(), from->forward());
}

void Raycaster::CastMultiple(Engine::Vec3 origin, Engine::Vec3 direction) {
    std::vector<Engine::RaycastHit> hits;
    switch (m_Type) {
        case Type::Line: hits = Engine::Physics::RaycastAll(origin, direction, m_MaxDistance, m_HitLayers); break;
        case Type::Box:
            // The physics call takes half extents while m_Extens holds the full size: the default
            // of 1 on each axis becomes 0.5.
            hits = Engine::Physics::BoxCastAll(origin, m_BoxCastSettings.m_Extens / 2.0f, direction, Engine::Quat(1, 0, 0, 0),
                                               m_MaxDistance, m_HitLayers);
            break;
        case Type::Sphere:
            hits = Engine::Physics::SphereCastAll(origin, m_SphereCastSettings.m_Radius, direction, m_MaxDistance, m_HitLayers);
            break;
    }
    // The old hits are dropped even when the new cast finds nothing, so readers never see results
    // of an earlier multiple cast after a later one.
    m_HitObjects.clear();
    for (const Engine::RaycastHit& hit : hits) m_HitObjects.push_back(ToHitObject(hit));
    // Nothing here sorts by distance, so a reader that needs the nearest hit has to compare
    // m_Distance over the list.
    m_HitObject = m_HitObjects.empty() ? std::nullopt : std::optional<HitObject>(m_HitObjects.front());
}

// A cast that meets nothing leaves no hit: there is no tag to read.
void Raycaster::CastSingle(Engine::Vec3 origin, Engine::Vec3 direction) {
    Engine::RaycastHit hit;
    bool found = false;
    switch (m_Type) {
        case Type::Line: found = Engine::Physics::Raycast(origin, direction, hit, m_MaxDistance, m_HitLayers); break;
        case Type::Box:
            found = Engine::Physics::BoxCast(origin, m_BoxCastSettings.m_Extens / 2.0f, direction, hit, Engine::Quat(1, 0, 0, 0),
                                             m_MaxDistance, m_HitLayers);
            break;
        case Type::Sphere:
            found = Engine::Physics::SphereCast(origin, m_SphereCastSettings.m_Radius, direction, hit, m_MaxDistance, m_HitLayers);
            break;
    }
    // The tag is read only after a successful cast, since otherwise the hit was not filled in.
    // Just the one hit returned is tested: an object with an unwanted tag in front hides a wanted
    // one behind it.
    m_HitObject = found && Wanted(hit) ? std::optional<HitObject>(ToHitObject(hit)) : std::nullopt;
}

// The tag must equal one of m_HitTags, so an empty list accepts nothing and single casts then
// report no hit.
bool Raycaster::Wanted(const Engine::RaycastHit& hit) const {
    const Engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
    return object && std::find(m_HitTags.begin(), m_HitTags.end(), object->tag()) != m_HitTags.end();
}

}  // namespace Corvane::Plugins::Raycaster
