#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/LiveList.h"

namespace Engine {

// Where a camera is and what it sees.
struct CameraState {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

// The follow offset is in world axes, or in the follow target's own axes (it turns with the target).
enum class FollowSpace { World, Target };

// A camera placement the main camera's brain can show: it follows a target at an offset, aims at a
// look-at target, and shakes by a noise of code-driven amplitude and frequency. Of the live ones the
// brain shows the one of highest priority; between equals, the one enabled last.
class VirtualCamera final : public Component {
    VR_COMPONENT(VirtualCamera)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<VirtualCamera*>& Live();

    int priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    Transform* follow() const { return m_Follow.Get(); }
    void SetFollow(Transform* target) { m_Follow = target; }
    Transform* lookAt() const { return m_LookAt.Get(); }
    void SetLookAt(Transform* target) { m_LookAt = target; }
    Vec3 followOffset() const { return m_FollowOffset; }
    void SetFollowOffset(Vec3 offset) { m_FollowOffset = offset; }
    FollowSpace followSpace() const { return m_FollowSpace; }
    void SetFollowSpace(FollowSpace space) { m_FollowSpace = space; }
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

    // Shake: up to `amplitude` world units along the view's right and up axes, `frequency` cycles a second.
    float noiseAmplitude() const { return m_NoiseAmplitude; }
    void SetNoiseAmplitude(float amplitude) { m_NoiseAmplitude = amplitude; }
    float noiseFrequency() const { return m_NoiseFrequency; }
    void SetNoiseFrequency(float frequency) { m_NoiseFrequency = frequency; }

    // Places this object at the follow target's offset and aims it at the look-at target, advances the
    // noise by `deltaTime`, and returns the placement with the noise added.
    CameraState UpdateState(float deltaTime);
    // The last placement UpdateState returned.
    const CameraState& state() const { return m_State; }
    uint64_t activationOrder() const { return m_Activation; }

private:
    template <class T>
    friend class LiveList;

    Vec3 Noise() const;

    int m_Priority = 10;
    Ref<Transform> m_Follow;
    Ref<Transform> m_LookAt;
    Vec3 m_FollowOffset{0, 0, 0};
    FollowSpace m_FollowSpace = FollowSpace::World;
    float m_FieldOfView = 60;
    float m_NoiseAmplitude = 0;
    float m_NoiseFrequency = 1;
    double m_NoisePhase = 0;
    CameraState m_State;
    uint64_t m_Activation = 0;
    int m_LiveIndex = -1;
};

}  // namespace Engine

VR_ENUM(Engine::FollowSpace, VR_ENUM_VALUE(World), VR_ENUM_VALUE(Target));
