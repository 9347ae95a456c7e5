#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/LiveList.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

class Camera;

enum class BlendStyle { Cut, EaseInOut, Linear };

// How the brain moves from one virtual camera to the next.
struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 0.5f;
    void Reflect(Reflector& r) {
        r.Field("style", style);
        r.Field("time", time);
    }
    // The incoming camera's share after `elapsed` seconds, 0..1.
    float Weight(float elapsed) const;
};

// On the main camera: shows the live virtual camera of highest priority and blends to the next one
// when that changes. A change in the middle of a blend starts from the picture as it was then.
class CameraBrain final : public Component {
    VR_COMPONENT(CameraBrain)
public:
    void Reflect(Reflector& r) override { r.Field("defaultBlend", m_DefaultBlend); }
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<CameraBrain*>& Live();

    const CameraBlendDefinition& defaultBlend() const { return m_DefaultBlend; }
    void SetDefaultBlend(CameraBlendDefinition blend) { m_DefaultBlend = blend; }

    VirtualCamera* liveCamera() const { return m_Live.Get(); }
    bool isBlending() const { return m_Blending; }
    // The live camera's share of the picture: 1 unless blending.
    float blendWeight() const { return m_Blending ? m_DefaultBlend.Weight(m_Elapsed) : 1.0f; }
    const CameraState& output() const { return m_Output; }

    // Engine side, once a frame after LateUpdate: chooses, blends and moves the camera.
    void UpdateBrain(float deltaTime);

private:
    template <class T>
    friend class LiveList;

    static VirtualCamera* Choose();
    void Apply(const CameraState& state);

    CameraBlendDefinition m_DefaultBlend;
    Ref<VirtualCamera> m_Live;
    // The blend's start: a virtual camera still moving, or a picture frozen when a blend was cut short.
    Ref<VirtualCamera> m_From;
    CameraState m_FromState;
    bool m_Blending = false;
    float m_Elapsed = 0;
    CameraState m_Output;
    int m_LiveIndex = -1;
};

// Positions and field of view by linear steps, rotations along the shorter arc.
CameraState BlendStates(const CameraState& from, const CameraState& to, float weight);

}  // namespace Engine

VR_ENUM(Engine::BlendStyle, VR_ENUM_VALUE(Cut), VR_ENUM_VALUE(EaseInOut), VR_ENUM_VALUE(Linear));
