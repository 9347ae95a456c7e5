#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct RaycastHit;
}

namespace Corvane::Plugins::Raycaster {

// What a cast met: the object, where, and how far along the cast.
struct HitObject {
    void Reflect(Engine::Reflector& r);

    Engine::Ref<Engine::Transform> m_Transform;
    Engine::Vec3 m_Point{0, 0, 0};
    float m_Distance = 0;
};

struct SphereCastSettings {
    void Reflect(Engine::Reflector& r);
    float m_Radius = 0.5f;
};

struct BoxCastSettings {
    void Reflect(Engine::Reflector& r);
    Engine::Vec3 m_Extens{1, 1, 1};
    // Kept for the designers' drawing; the cast stays aligned with the world axes.
    Engine::Quat m_Orientation{1, 0, 0, 0};
};

// A probe for scene designers: on its schedule it casts a line, a box or a sphere forward from its
// object and keeps what it hit for other components to read.
class Raycaster : public Engine::Component {
    VR_COMPONENT(Raycaster)
public:
    enum class UpdateMethod { EveryFrame = 0, EveryPhysicsStep = 1, AfterFrame = 2, Manual = 3 };
    enum class Type { Line = 0, Box = 1, Sphere = 2 };

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // One cast now, whatever the schedule.
    void Cast();

    // Drawing in the editor only.
    Engine::Color m_RayColor = Engine::Color::White();
    Engine::Color m_RayHitColor{1, 0, 0, 1};
    Engine::Color m_OriginColor{0, 1, 0, 1};
    Engine::Color m_DirectionColor{0, 0, 1, 1};
    Engine::Vec3 m_OriginDirectionGizmoSize{0.1f, 0.1f, 0.1f};

    UpdateMethod m_UpdateMethod = UpdateMethod::EveryFrame;
    // Seconds between casts with the manual schedule.
    float m_UpdateTimeStep = 0;
    Engine::LayerMask m_HitLayers{0xFFFFFFFFu};
    // Only single casts consult them.
    std::vector<std::string> m_HitTags;
    float m_MaxDistance = 10;
    Type m_Type = Type::Line;
    bool m_CastMultiple = true;
    SphereCastSettings m_SphereCastSettings;
    BoxCastSettings m_BoxCastSettings;

    // Every hit of the last multiple cast, in the order the physics world gave them.
    std::vector<HitObject> m_HitObjects;
    // The first of those, or the last single cast's hit when its tag is wanted; empty otherwise.
    std::optional<HitObject> m_HitObject;

private:
    void CastMultiple(Engine::Vec3 origin, Engine::Vec3 direction);
    void CastSingle(Engine::Vec3 origin, Engine::Vec3 direction);
    bool Wanted(const Engine::RaycastHit& hit) const;

    float m_ManualTimer = 0;
};

}  // namespace Corvane::Plugins::Raycaster

VR_ENUM(Corvane::Plugins::Raycaster::Raycaster::UpdateMethod, VR_ENUM_VALUE(EveryFrame), VR_ENUM_VALUE(EveryPhysicsStep),
        VR_ENUM_VALUE(AfterFrame), VR_ENUM_VALUE(Manual));
VR_ENUM(Corvane::Plugins::Raycaster::Raycaster::Type, VR_ENUM_VALUE(Line), VR_ENUM_VALUE(Box), VR_ENUM_VALUE(Sphere));
